/*
 * Puts a colour fill beneath the picture that ImageView draws, and can run the base's whole
 * `drawWithChildren` inside a clip to the panel's rectangle.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Canvas.h"

namespace engine {

void Panel::copyFrom(const Panel& other) {
    ImageView::copyFrom(other);
    _background = other._background;
    _clipping = other._clipping;
}

void Panel::draw(Canvas& canvas, const DrawState& state) {
    if (_background.a > 0) {
        // The colour passed down is multiplied in, so it tints the background too.
        canvas.fill({{}, size()}, {state.transform, state.color * _background});
    }
    ImageView::draw(canvas, state);
}

void Panel::drawWithChildren(Canvas& canvas, const DrawState& state) {
    if (_clipping) {
        canvas.clipToRect({{}, size()}, state.transform, [&] { ImageView::drawWithChildren(canvas, state); });
    } else {
        ImageView::drawWithChildren(canvas, state);
    }
}

}  // namespace engine
