/*
 * Flips its state when a touch ends, before telling the handler, and draws the mark over the box
 * while selected.
 */
#include "engine/ui/CheckBox.h"

namespace engine {

// The toggle handler is not copied.
void CheckBox::copyFrom(const CheckBox& other) {
    ImageView::copyFrom(other);
    _mark = other._mark;
    _selected = other._selected;
}

void CheckBox::react(TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Ended) {
        _selected = !_selected;
        notify(_toggleHandler, _selected);
    }
}

void CheckBox::draw(Canvas& canvas, const DrawState& state) {
    ImageView::draw(canvas, state);
    if (_selected) {
        const float boxHeight = picture().naturalSize().height;
        // A box picture 40 high shown at 80 doubles the mark; without a box picture the mark gets
        // the whole widget.
        const Size mark = boxHeight > 0 ? _mark.naturalSize() * (size().height / boxHeight) : size();
        _mark.draw(canvas, state, {size().center() - mark.center(), mark}, Fit::Contain);
    }
}

}  // namespace engine
