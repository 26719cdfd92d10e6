#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Premultiplied pixels as Cairo draws them (0xAARRGGBB), row by row from the top.
struct Bitmap {
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    /// The smallest rectangle that holds all that shows; one pixel when nothing does.
    PixelRect visibleBounds() const;

    /// Copies `area` of `source` to (x, y). Where the area overhangs the source, its edge pixels repeat.
    void paste(const Bitmap& source, const PixelRect& area, int x, int y);

    /// With straight alpha, as the format demands.
    std::string toPng() const;

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

}  // namespace bake
