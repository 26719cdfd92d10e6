// A widget's layout and cloning. WidgetTouch.cpp has its touches.

#include "engine/ui/Widget.h"

namespace engine {
namespace {

template <class NodeType>
NodeType& contentOf(NodeType& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget ? *widget->content() : node;
}

}  // namespace

Widget::Widget() {
    setAnchor(kAnchorCenter);
    setCascadeOpacity(true);
}

void Widget::layOut() {
    pinChildren(*this, size());
}

void Widget::pinChildren(const Node& parent, Size space) {
    for (Node* child : parent.children()) {
        // Children that are not layout parts stay where they are.
        if (auto* part = dynamic_cast<LayoutPart*>(child)) {
            part->pins.apply(*child, space);
        }
    }
}

// Margins add up over calls: a left margin of 10 and then 5 makes 15, and adding the negative
// takes it back.
void Widget::addMargins(const Insets& margins) {
    pins.margins.left += margins.left;
    pins.margins.top += margins.top;
    pins.margins.right += margins.right;
    pins.margins.bottom += margins.bottom;
    pins.reapply(*this);
}

void Widget::pinLeft(float margin) {
    // The pin holds the anchor point, not the edge: for a margin of 10, anchor 0.5 and width 80 it
    // lies at 50. The width is read at the time of the call.
    pins.x = Pin(0, margin + anchor().x * size().width);
    pins.apply(*this, pins.lastParentSize);
}

// Handlers, the inert flag and the state of a current touch are left behind.
void Widget::copyFrom(const Widget& other) {
    pins = other.pins;
    tracks = other.tracks;
    _swallows = other._swallows;
    _enabled = other._enabled;
    setTouchMode(other.touchMode());
    copyNodeProperties(other);
}

Node* cloneTree(const Node& original, const LayoutPart& part) {
    Node* copy = part.copyAlone();
    for (const Node* child : contentOf(original).children()) {
        // A child that is no layout part is skipped together with everything below it.
        if (const auto* childPart = dynamic_cast<const LayoutPart*>(child)) {
            contentOf(*copy).addChild(cloneTree(*child, *childPart));
        }
    }
    if (auto* widget = dynamic_cast<Widget*>(copy)) {
        // Runs once the children are in place, and the inner trees have been laid out before the
        // outer ones.
        widget->layOut();
    }
    return copy;
}

}  // namespace engine
