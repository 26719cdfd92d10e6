// The page over the whole screen, looked for among the few nodes on stage that can be one.

#include <algorithm>
#include <utility>

#include "engine/scene/Stage.h"

namespace engine {
namespace {

int depthOf(const Node& node) {
    int depth = 0;
    for (const Node* above = node.parent(); above; above = above->parent()) {
        ++depth;
    }
    return depth;
}

// Whether the child `a` draws before its sibling `b`: children are kept in the order they draw in.
bool drawsBeforeSibling(const Node& parent, const Node* a, const Node* b) {
    for (const Handle<Node>& child : parent.children()) {
        if (child.get() == a || child.get() == b) {
            return child.get() == a;
        }
    }
    return false;
}

// Whether `a` draws after `b`, another node of the same tree. Those children with a negative z draw
// before their parent, the others after it.
bool drawsAfter(const Node& a, const Node& b) {
    // Up to the nearest node that both lie in, and the child of it that each lies under, if it is not that
    // node itself.
    const Node* fromA = &a;
    const Node* fromB = &b;
    const Node* underA = nullptr;
    const Node* underB = nullptr;
    int depthA = depthOf(a);
    int depthB = depthOf(b);
    for (; depthA > depthB; --depthA) {
        underA = std::exchange(fromA, fromA->parent());
    }
    for (; depthB > depthA; --depthB) {
        underB = std::exchange(fromB, fromB->parent());
    }
    while (fromA != fromB) {
        underA = std::exchange(fromA, fromA->parent());
        underB = std::exchange(fromB, fromB->parent());
    }
    if (!underA || !underB) {
        // One lies within the other, and draws after it unless it lies behind it.
        const bool aWithinB = underA != nullptr;
        return ((aWithinB ? underA : underB)->zOrder() >= 0) == aWithinB;
    }
    return drawsBeforeSibling(*fromA, underB, underA);
}

}  // namespace

void Stage::addPossibleCover(Node& node) {
    _possibleCovers.emplace_back(&node);
}

void Stage::dropPossibleCover(Node& node) {
    std::erase_if(_possibleCovers, [&node](const Handle<Node>& held) { return held.get() == &node; });
}

void Stage::findCover() {
    const Node* before = _wayToCover.empty() ? nullptr : _wayToCover.back().get();
    forgetCover();
    // Of those that hide the screen, the last to be drawn hides all the others.
    Node* cover = nullptr;
    if (_running && !_leaving && !_next) {
        const Rect screen{{}, _visibleSize};
        for (const Handle<Node>& node : _possibleCovers) {
            if (node != cover && node->hidesScreenWithin(*_running, screen) &&
                (!cover || drawsAfter(*node, *cover))) {
                cover = node.get();
            }
        }
    }
    _coverChanged |= cover != before;
    for (Node* node = cover; node; node = node->parent()) {
        _wayToCover.insert(_wayToCover.begin(), node);
    }
    for (std::size_t step = 0; step < _wayToCover.size(); ++step) {
        const bool last = step + 1 == _wayToCover.size();
        _wayToCover[step]->_towardsCover = (last ? _wayToCover[step] : _wayToCover[step + 1]).get();
    }
}

void Stage::forgetCover() {
    for (const Handle<Node>& node : _wayToCover) {
        node->_towardsCover = nullptr;
    }
    _wayToCover.clear();
}

bool Stage::isBeneathCover(const Node& node) const {
    if (_wayToCover.empty()) {
        return false;
    }
    // A page taken away since it was found, in the middle of a frame, hides nothing.
    for (std::size_t step = 1; step < _wayToCover.size(); ++step) {
        if (_wayToCover[step]->parent() != _wayToCover[step - 1].get()) {
            return false;
        }
    }
    // Up to the first node on the way, from the child of it that the node lies under.
    const Node* under = nullptr;
    const Node* at = &node;
    for (; at && !at->_towardsCover; at = at->parent()) {
        under = at;
    }
    if (!at || !under) {
        // Elsewhere than the running scene, or on the way itself.
        return false;
    }
    if (at->_towardsCover == at) {
        return under->zOrder() < 0;
    }
    return drawsBeforeSibling(*at, under, at->_towardsCover);
}

}  // namespace engine
