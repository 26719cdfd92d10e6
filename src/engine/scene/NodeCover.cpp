// What hides the whole screen, and so everything drawn before it: a page over the scene.

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

bool Node::hidesScreenWithin(const Node& root, const Rect& screen) const {
    const std::optional<DrawState> state = stateWithin(root);
    // A node with zero opacity isn't drawn at all, so it can't hide anything, whatever
    // `hidesScreen` would say.
    return state && state->color.a > 0 && hidesScreen(*state, screen);
}

std::optional<DrawState> Node::stateWithin(const Node& root) const {
    if (!_look.visible) {
        return std::nullopt;
    }
    if (this == &root) {
        return ownState({});
    }
    if (!_parent || _parent->reshapesChildren()) {
        return std::nullopt;
    }
    const std::optional<DrawState> parentState = _parent->stateWithin(root);
    // Climbs to `root` first, then builds the states on the way back down, just as `render` passes
    // them on. One hidden or reshaping ancestor empties the whole result.
    return parentState ? std::optional(ownState(_parent->childrenState(*parentState))) : std::nullopt;
}

std::vector<Handle<Node>>::const_iterator Node::firstSeenChild() const {
    if (!_towardsCover) {
        return _children.begin();
    }
    if (_towardsCover == this) {
        // The cover hides its own children behind it, as they are drawn before it.
        return std::ranges::find_if(_children, [](const Handle<Node>& child) { return child->_zOrder >= 0; });
    }
    // Earlier siblings are drawn before the branch with the cover, so drawing starts at that
    // branch.
    return std::ranges::find_if(_children,
                                [this](const Handle<Node>& child) { return child.get() == _towardsCover; });
}

}  // namespace engine
