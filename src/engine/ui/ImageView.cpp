/*
 * Draws a picture over the widget's whole area and lets the size follow the picture where nothing
 * else has set it.
 */
#include "engine/ui/ImageView.h"

namespace engine {

void ImageView::setFrame(const std::string& frame) {
    // Must be worked out before the frame changes, as it compares with the old picture's size.
    const bool followsPicture = !pins.width.isSet() && size() == _picture.naturalSize();
    _picture.setFrame(frame);
    if (followsPicture) {
        setSize(_picture.naturalSize());
    }
}

void ImageView::copyFrom(const ImageView& other) {
    Widget::copyFrom(other);
    _picture = other._picture;
    _fit = other._fit;
}

void ImageView::draw(Canvas& canvas, const DrawState& state) {
    drawPicture(canvas, state, _picture);
}

void ImageView::drawPicture(Canvas& canvas, const DrawState& state, const Picture& picture) const {
    picture.draw(canvas, state, {{}, size()}, _fit);
}

}  // namespace engine
