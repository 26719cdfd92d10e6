// What hides the whole screen, and so everything drawn before it: a page over the scene.

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

Node* Node::findCover(const DrawState& inherited, const Rect& screen) {
    if (!_look.visible) {
        return nullptr;
    }
    const DrawState state{inherited.transform * transformToParent(), inherited.color * _look.color};
    const DrawState forChildren = childrenState(state);
    // Backwards through the drawing order: the children in front, the node itself, those behind.
    auto child = _children.rbegin();
    for (; !reshapesChildren() && child != _children.rend() && (*child)->_zOrder >= 0; ++child) {
        if (Node* cover = (*child)->findCover(forChildren, screen)) {
            return cover;
        }
    }
    if (state.color.a > 0 && hidesScreen(state, screen)) {
        return this;
    }
    for (; !reshapesChildren() && child != _children.rend(); ++child) {
        if (Node* cover = (*child)->findCover(forChildren, screen)) {
            return cover;
        }
    }
    return nullptr;
}

std::vector<Handle<Node>>::const_iterator Node::firstSeenChild() const {
    if (!_towardsCover) {
        return _children.begin();
    }
    if (_towardsCover == this) {
        return std::ranges::find_if(_children, [](const Handle<Node>& child) { return child->_zOrder >= 0; });
    }
    return std::ranges::find_if(_children,
                                [this](const Handle<Node>& child) { return child.get() == _towardsCover; });
}

}  // namespace engine
