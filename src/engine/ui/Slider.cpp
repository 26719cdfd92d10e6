/*
 * Turns a finger's place into a whole number from 0 to `_maxPercent`, and draws the fill and thumb
 * from that number. The thumb therefore moves in whole steps.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::setPercent(int percent) {
    _percent = std::clamp(percent, 0, _maxPercent);
}

void Slider::setMaxPercent(int maxPercent) {
    // At least 1, as `fraction` divides by it. The value is then clamped again: 80 becomes 50
    // under a maximum of 50.
    _maxPercent = std::max(maxPercent, 1);
    setPercent(_percent);
}

Vec2 Slider::thumbPosition() const {
    return {_look.travelInset + travel() * fraction(), size().height / 2};
}

void Slider::copyFrom(const Slider& other) {
    ImageView::copyFrom(other);
    _look = other._look;
    _percent = other._percent;
    _maxPercent = other._maxPercent;
}

void Slider::react(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        moveThumbTo(touch.location);
        notify(_slideHandler, SliderEvent::Pressed);
    } else if (phase == TouchPhase::Moved) {
        moveThumbTo(touch.location);
        notify(_slideHandler, SliderEvent::Moved);
    } else {
        notify(_slideHandler, SliderEvent::Released);
    }
}

void Slider::moveThumbTo(Vec2 world) {
    if (travel() > 0) {
        // With width 220, inset 10 and maximum 5, a press at x 100 gives 0.45, or 2.25, rounded to
        // 2; the thumb lands at x 90.
        const float along = std::clamp((toLocal(world).x - _look.travelInset) / travel(), 0.0f, 1.0f);
        setPercent(static_cast<int>(std::lround(along * static_cast<float>(_maxPercent))));
    }
}

void Slider::draw(Canvas& canvas, const DrawState& state) {
    ImageView::draw(canvas, state);
    drawFill(canvas, state);
    _look.thumb.drawAt(canvas, state, thumbPosition());
}

void Slider::drawFill(Canvas& canvas, const DrawState& state) const {
    Rect fill = _look.fillInset.inside(size());
    const bool endsAtThumb = _look.travelInset > 0;
    // With a travel inset the fill ends at the thumb's centre, so it can show even at 0. Otherwise
    // it is a plain share of its full width.
    fill.size.width = endsAtThumb ? thumbPosition().x - fill.left() : fill.size.width * fraction();
    if (fill.size.width > 0) {
        // Never shorter than its two round ends.
        fill.size.width = std::max(fill.size.width, fill.size.height);
        _look.fill.draw(canvas, state, fill, Fit::Height);
    }
}

}  // namespace engine
