#pragma once

#include "engine/base/Color.h"
#include "engine/render/Image.h"

namespace engine::testing {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

/// The rectangle is in pixels from the top left; the colour is taken as premultiplied.
inline void paint(Image& image, int left, int top, PixelSize size, Color color) {
    for (int y = top; y < top + size.height; ++y) {
        for (int x = left; x < left + size.width; ++x) {
            image.at(x, y) = {color.r, color.g, color.b, color.a};
        }
    }
}

inline Image plainImage(PixelSize size, Color color) {
    Image image(size);
    paint(image, 0, 0, size, color);
    return image;
}

}  // namespace engine::testing
