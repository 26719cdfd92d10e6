// A node's placement and drawing. NodeTree.cpp has its family, NodeTime.cpp its actions and timers.

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Node::setSize(Size size) {
    // The new size is already in place when `onSizeChanged` runs, and setting the same size again
    // doesn't call it.
    if (std::exchange(_look.size, size) != size) {
        onSizeChanged();
    }
}

void Node::scaleToSize(Size size) {
    if (_look.size.width != 0 && _look.size.height != 0) {
        setScales({size.width / _look.size.width, size.height / _look.size.height});
    }
}

void Node::setOpacity(int opacity) {
    _look.color = _look.color.withAlpha(std::clamp(opacity, 0, kOpaque));
}

Transform Node::transformToParent() const {
    Transform transform{{_look.scales.x, 0}, {0, _look.scales.y}, {}};
    if (_look.turn != 0) {
        // Only the x axis shrinks: the factor is 0 at 90 degrees and -1 at 180, which mirrors the
        // node.
        transform.xAxis.x *= std::cos(toRadians(_look.turn));
    }
    if (_look.rotation != 0) {
        const float cosine = std::cos(toRadians(_look.rotation));
        const float sine = std::sin(toRadians(_look.rotation));
        // Applied after scale and turn. At 90 degrees the x axis becomes (0, -1), pointing down,
        // hence clockwise.
        transform = Transform{{cosine, -sine}, {sine, cosine}, {}} * transform;
    }
    const Vec2 pivot{_look.anchor.x * _look.size.width, _look.anchor.y * _look.size.height};
    // Puts the anchor exactly on the position. A 100x50 node at scale 2, with anchor (0.5, 0.5)
    // and position (300, 200), has its pivot at (50, 25), scaled to (100, 50), so its origin lands
    // at (200, 150).
    transform.offset = _look.position - transform.applyToOffset(pivot);
    return transform;
}

Transform Node::transformToWorld() const {
    return _parent ? _parent->transformToWorld() * transformToParent() : transformToParent();
}

void Node::render(Canvas& canvas, const DrawState& inherited) {
    if (_look.visible) {
        drawWithChildren(canvas, ownState(inherited));
    }
}

DrawState Node::ownState(const DrawState& inherited) const {
    return {inherited.transform * transformToParent(), inherited.color * _look.color};
}

DrawState Node::childrenState(const DrawState& state) const {
    // What doesn't cascade is replaced by white or full opacity, so the children start afresh.
    const Color cascadedTint = _look.cascadeTint ? state.color : kWhite;
    return {state.transform, cascadedTint.withAlpha(_look.cascadeOpacity ? state.color.a : kOpaque)};
}

void Node::drawWithChildren(Canvas& canvas, const DrawState& state) {
    const DrawState forChildren = childrenState(state);
    auto child = firstSeenChild();
    for (; child != _children.end() && (*child)->_zOrder < 0; ++child) {
        (*child)->render(canvas, forChildren);
    }
    // The cover hides this node when it lies above it.
    const bool hidden = _towardsCover && _towardsCover != this && _towardsCover->_zOrder >= 0;
    // Zero opacity skips only the node's own drawing; its children are still rendered, as they may
    // not inherit it.
    if (state.color.a > 0 && !hidden) {
        draw(canvas, state);
    }
    for (; child != _children.end(); ++child) {
        (*child)->render(canvas, forChildren);
    }
}

void Node::copyNodeProperties(const Node& other) {
    _look = other._look;
    _name = other._name;
    _tag = other._tag;
    // `setZOrder` rather than a plain assignment, because the node's place among its siblings
    // depends on it.
    setZOrder(other._zOrder);
    // `_look` was copied whole, past `setSize`, so the node has to be told here.
    onSizeChanged();
}

}  // namespace engine
