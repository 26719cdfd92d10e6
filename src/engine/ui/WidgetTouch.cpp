/*
 * Decides which touches a widget takes and turns them into phases, presses and clicks.
 * onTouchBegan records the widgets up the tree as followers and sets _held; moves and the end then
 * go to the followers first and, while _held lasts, to the widget's own handlers through report.
 * Once a drag or a loss of interactivity has cleared _held, the handlers hear no more of that
 * touch, but the followers still do.
 */
#include <algorithm>

#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Whether the test holds for the widget or for any widget above it in the tree.
template <class Test>
bool anyUpFrom(const Widget& start, Test test) {
    for (const Node* node = &start; node; node = node->parent()) {
        if (const auto* widget = dynamic_cast<const Widget*>(node); widget && test(*widget)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Widget::onClick(std::function<void()> handler) {
    _clickHandler = std::move(handler);
    setTouchable(true);
}

void Widget::onTouch(std::function<void(TouchPhase)> handler) {
    _touchHandler = std::move(handler);
    setTouchable(true);
}

void Widget::setTouchable(bool touchable) {
    // An ignoring widget's mode cannot tell whether it swallows, so _swallows remembers that for
    // when it becomes touchable again.
    const TouchMode mode = _swallows ? TouchMode::Swallow : TouchMode::Observe;
    setTouchMode(touchable ? mode : TouchMode::Ignore);
}

void Widget::setSwallowsTouches(bool swallows) {
    _swallows = swallows;
    // Applies the new choice at once without changing whether the widget is touchable.
    setTouchable(isTouchable());
}

void Widget::setEnabled(bool enabled) {
    // The new value is stored before the hook runs, and setting the same value again does not call
    // it.
    if (std::exchange(_enabled, enabled) != enabled) {
        onStateChanged();
    }
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) {
        onStateChanged();
    }
}

bool Widget::isInteractive() const {
    // Only the widget's own _enabled counts, whereas an inert widget anywhere above it is enough
    // to stop it.
    return isTouchable() && _enabled && isShown() &&
           !anyUpFrom(*this, [](const Widget& widget) { return widget._inert; });
}

bool Widget::acceptsTouchAt(Vec2 world) const {
    // A part scrolled out of a clipping ancestor takes no touch. The walk begins at the widget
    // itself, so one that clips gains nothing from a widened area.
    return touchAreaContains(world) && isInteractive() && !anyUpFrom(*this, [&](const Widget& widget) {
               return widget.clipsChildren() && !widget.containsWorldPoint(world);
           });
}

// The area is widened in the parent's space, so that neighbours scaled together keep their distance.
bool Widget::touchAreaContains(Vec2 world) const {
    const Rect box = boundingBox();
    // Without this, an empty widget would be widened into a touchable square.
    if (box.size.width <= 0 || box.size.height <= 0) {
        return false;
    }
    // A box 20 wide at x 100 gets an area 60 wide around the same centre, from 80 to 140.
    const Size area{std::max(box.size.width, kMinTouchSide), std::max(box.size.height, kMinTouchSide)};
    return Rect{box.center() - area.center(), area}.contains(parent() ? parent()->toLocal(world) : world);
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!acceptsTouchAt(touch.location)) {
        return false;
    }
    _followers.clear();
    for (Node* node = this; node; node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            _followers.emplace_back(widget);
        }
    }
    _held = true;
    setPressed(true);
    tellFollowers(TouchPhase::Began, touch);
    report(TouchPhase::Began, touch);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    const bool dragged = tellFollowers(TouchPhase::Moved, touch);
    // The press is already cancelled, but the followers above still had to hear the move to go on
    // with their drag.
    if (!_held) {
        return;
    }
    _held = !dragged && isInteractive();
    // Leaving the area only lifts the press; coming back while still held presses the widget
    // again.
    setPressed(_held && touchAreaContains(touch.location));
    report(_held ? TouchPhase::Moved : TouchPhase::Cancelled, touch);
}

void Widget::onTouchEnded(const Touch& touch) {
    finishTouch(TouchPhase::Ended, touch);
}

void Widget::onTouchCancelled(const Touch& touch) {
    finishTouch(TouchPhase::Cancelled, touch);
}

void Widget::finishTouch(TouchPhase phase, const Touch& touch) {
    // Handlers may take the widget out of the tree, and this handle holds it until the end.
    const Handle<Widget> self = this;
    // Decided before anything is told of the end, since a follower or a state change could move or
    // disable the widget.
    const bool clicked = phase == TouchPhase::Ended && acceptsTouchAt(touch.location);
    setPressed(false);
    tellFollowers(phase, touch);
    _followers.clear();
    // Cleared before the report. A touch that was cancelled during a move has already been
    // reported and is not reported twice.
    if (std::exchange(_held, false)) {
        report(clicked ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
    }
}

bool Widget::tellFollowers(TouchPhase phase, const Touch& touch) {
    bool dragged = false;
    // Goes over a copy, as a follower's reaction may change _followers. The |= lets every follower
    // hear the touch even after one has claimed it.
    for (const Handle<Widget>& follower : std::vector(_followers)) {
        dragged |= follower->followTouch(phase, touch);
    }
    return dragged;
}

void Widget::report(TouchPhase phase, const Touch& touch) {
    notify(_touchHandler, phase);
    react(phase, touch);
    if (phase == TouchPhase::Ended) {
        notify(_clickHandler);
    }
}

}  // namespace engine
