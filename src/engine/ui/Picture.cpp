/*
 * Looks a frame up by name once and draws it centred in a box, with a scale and slices chosen by
 * the fit.
 */
#include "engine/ui/Picture.h"

#include <algorithm>

#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

// Insets of half the size meet in the middle: a 40 by 20 picture gets 20 at the sides and 10 above
// and below, leaving no centre area.
Insets quartersOf(Size size) {
    const Vec2 half = size.center();
    return {.left = half.x, .top = half.y, .right = half.x, .bottom = half.y};
}

}  // namespace

void Picture::setFrame(const std::string& frame) {
    _name = frame;
    _frame = frame.empty() ? nullptr : spriteFrames().picture(frame);
}

Size Picture::naturalSize() const {
    return _frame ? _frame->size() : Size{};
}

void Picture::draw(Canvas& canvas, const DrawState& state, const Rect& box, Fit fit) const {
    const Size natural = naturalSize();
    // Without a frame the natural size is zero, so this also guards the divisions and the use of
    // `_frame` below.
    if (natural.width <= 0 || natural.height <= 0 || box.size.width <= 0 || box.size.height <= 0) {
        return;
    }
    const float across = box.size.width / natural.width;
    const float up = box.size.height / natural.height;
    float scale = 1;
    PictureStyle style;
    switch (fit) {
        case Fit::Stretch: break;
        case Fit::Contain: scale = std::min(across, up); break;
        case Fit::Cover: scale = std::max(across, up); break;
        case Fit::Height: scale = up; break;
        case Fit::Corners: style.slice = quartersOf(natural); break;
    }
    // Contain and Cover keep the picture's shape. The others divide by the scale that the
    // transform multiplies back: with Height, a 50 by 60 picture in a 100 by 30 box has scale 0.5
    // and is drawn as 200 by 60.
    const Size size = fit == Fit::Contain || fit == Fit::Cover ? natural : box.size / scale;
    const Transform scaled{{scale, 0}, {0, scale}, box.center()};
    _frame->draw(canvas, {-size.center(), size}, {state.transform * scaled, state.color}, style);
}

void Picture::drawAt(Canvas& canvas, const DrawState& state, Vec2 center) const {
    draw(canvas, state, {center - naturalSize().center(), naturalSize()});
}

}  // namespace engine
