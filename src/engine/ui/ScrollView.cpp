/*
 * Scrolls a content node along one axis, with `_offset` as the state that `setOffset` turns into a
 * position. Touches move `_finger` from Down to Dragging and set the offset directly, while
 * `update` measures the drag's speed. With no drag, `update` does one thing a frame, in this
 * order: glide to `_goal`, start back from beyond an end, or coast on the remaining velocity.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {
namespace {

// How far a finger moves before its touch is a drag.
constexpr float kDragThreshold = 12;
// The share of a drag that counts beyond the ends.
constexpr float kPullResistance = 0.35f;
constexpr float kWheelStep = 90;
// Rates of exponential decay, a second.
constexpr float kFriction = 3.5f;
constexpr float kGlideRate = 14;
constexpr float kVelocitySmoothing = 25;
// Below these the content is at rest.
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.25f;

float remainingAfter(float seconds, float rate) {
    return std::exp(-rate * seconds);
}

}  // namespace

ScrollView::ScrollView() : _inner(create<Node>()) {
    _inner->setCascadeOpacity(true);
    _inner->setCascadeTint(true);
    addChild(_inner);
    setContent(_inner);
    setClipping(true);
    setTouchable(true);
}

void ScrollView::setDirection(ScrollDirection direction) {
    _direction = direction;
    layOut();
}

void ScrollView::setInnerSize(Size size) {
    _wantedInnerSize = size;
    layOut();
}

float ScrollView::maxOffset() const {
    return std::max(0.0f, lengthOf(innerSize()) - lengthOf(size()));
}

void ScrollView::jumpTo(float offset) {
    _goal.reset();
    _velocity = 0;
    setOffset(withinEnds(offset));
}

void ScrollView::glideTo(float offset) {
    _goal = withinEnds(offset);
    _velocity = 0;
}

void ScrollView::layOut() {
    resizeContent(_wantedInnerSize);
    // Pins follow the content's size, so it has to be settled first.
    pinChildren(*_inner, innerSize());
}

void ScrollView::resizeContent(Size inner) {
    _inner->setSize({std::max(inner.width, size().width), std::max(inner.height, size().height)});
    setOffset(withinEnds(_offset));
}

void ScrollView::copyFrom(const ScrollView& other) {
    _direction = other._direction;
    _bounce = other._bounce;
    _wantedInnerSize = other._wantedInnerSize;
    Panel::copyFrom(other);
}

void ScrollView::setOffset(float offset) {
    _offset = offset;
    // y grows upwards. A view 100 high with content of 300 gives -200, and an offset of 50 then
    // gives y -150: the content has moved up by 50.
    const float topAligned = size().height - innerSize().height;
    _inner->setPosition(isHorizontal() ? Vec2{-offset, topAligned} : Vec2{0, topAligned + offset});
}

float ScrollView::withinEnds(float offset) const {
    return std::clamp(offset, 0.0f, maxOffset());
}

bool ScrollView::followTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        _finger = isInteractive() ? Finger::Down : Finger::Up;
        // A new touch stops coasting at once, but a glide goes on until the touch becomes a drag.
        _velocity = 0;
    } else if (_finger != Finger::Up && phase == TouchPhase::Moved) {
        drag(touch);
    } else if (_finger != Finger::Up) {
        release(phase, touch);
    }
    return _finger == Finger::Dragging;
}

void ScrollView::drag(const Touch& touch) {
    const Vec2 moved = toLocal(touch.location) - toLocal(touch.startLocation);
    const float along = isHorizontal() ? -moved.x : moved.y;
    if (_finger == Finger::Down) {
        if (std::abs(along) < kDragThreshold) {
            return;
        }
        _finger = Finger::Dragging;
        _goal.reset();
        // Keeps movement from before the drag out of the first speed measured.
        _offsetLastFrame = _offset;
        // The content starts from rest, without a jump by the threshold.
        _offsetAtTouch = _offset - std::copysign(kDragThreshold, along);
    }
    const float wanted = _offsetAtTouch + along;
    // Within the ends both values are equal. With a maximum of 200, a wanted 240 gives 214 with
    // bounce and 200 without.
    setOffset(std::lerp(withinEnds(wanted), wanted, _bounce ? kPullResistance : 0));
}

void ScrollView::release(TouchPhase phase, const Touch& touch) {
    // The finger is Up before either hook runs. A cancelled touch is no tap, but it does end a
    // drag.
    if (std::exchange(_finger, Finger::Up) == Finger::Dragging) {
        onDragEnded(_velocity);
    } else if (phase == TouchPhase::Ended && acceptsTouchAt(touch.location)) {
        onTapped(touch.location);
    }
}

void ScrollView::update(float seconds) {
    if (seconds <= 0) {
        return;
    }
    const float before = _offset;
    if (_finger == Finger::Dragging) {
        const float speed = (_offset - std::exchange(_offsetLastFrame, _offset)) / seconds;
        // Old velocity loses weight with time, not with frames. While a dragging finger rests the
        // speed is 0, so the velocity fades and a late release doesn't fling.
        _velocity = std::lerp(speed, _velocity, remainingAfter(seconds, kVelocitySmoothing));
    } else if (_goal) {
        const float goal = withinEnds(*_goal);
        setOffset(std::lerp(goal, _offset, remainingAfter(seconds, kGlideRate)));
        // Exponential decay only nears its goal, so the last bit is a jump, which also clears
        // `_goal`.
        if (std::abs(_offset - goal) < kRestDistance) {
            jumpTo(goal);
        }
    } else if (_offset != withinEnds(_offset)) {
        // `glideTo` clamps the offset to the nearest end and drops the velocity; the movement
        // starts with the next update.
        glideTo(_offset);
    } else if (std::abs(_velocity) > kRestSpeed) {
        coast(seconds);
    }
    if (_offset != before) {
        noteWork();
    }
}

void ScrollView::coast(float seconds) {
    const float remaining = remainingAfter(seconds, kFriction);
    // The exact distance covered under exponential decay, so the frame rate doesn't change where
    // the content stops. A speed of 700 carries it nearly 700 / 3.5 = 200.
    setOffset(withinEnds(_offset + _velocity * (1 - remaining) / kFriction));
    _velocity *= remaining;
}

bool ScrollView::onWheel(const WheelEvent& event) {
    if (!acceptsTouchAt(event.location)) {
        return false;
    }
    if (_finger != Finger::Dragging) {
        scrollByWheel(-event.notches);
    }
    return true;
}

void ScrollView::scrollByWheel(float notches) {
    // Counts from a pending goal, so quick notches add up: two from offset 0 aim at 180, if the
    // content is long enough.
    glideTo(_goal.value_or(_offset) + notches * kWheelStep);
}

}  // namespace engine
