/*
 * Works on finished pixels: finds the part that shows, copies areas between bitmaps and encodes
 * PNG. Pixels stay premultiplied in memory; toPng divides the alpha out in a separate buffer.
 */
#include "bake/art/Bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

namespace bake {
namespace {

constexpr int kAlphaShift = 24;
// The long tail of a blur is not worth its room in a sheet.
constexpr std::uint32_t kInvisibleAlpha = 2;

// Adding half of alpha rounds to the nearest value: for 0x80400000, red is (64 * 255 + 64) / 128 =
// 128. Fully clear pixels are set to zero, which avoids dividing by it, and the cap holds a
// channel larger than its alpha at 255.
std::vector<std::uint8_t> toStraightRgba(const std::vector<std::uint32_t>& pixels) {
    std::vector<std::uint8_t> bytes(pixels.size() * 4);
    auto out = bytes.begin();
    for (const std::uint32_t pixel : pixels) {
        const std::uint32_t alpha = pixel >> kAlphaShift;
        for (const int shift : {16, 8, 0}) {
            *out++ = alpha == 0 ? 0 : std::min(255U, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha);
        }
        *out++ = alpha;
    }
    return bytes;
}

}  // namespace

// The right and bottom edges are exclusive: a single visible pixel at (3, 5) ends as left 3, right
// 4, top 5, bottom 6, so 1 by 1.
PixelRect Bitmap::visibleBounds() const {
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) >> kAlphaShift > kInvisibleAlpha) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    // A visible pixel makes right at least 1, so 0 means that none was found and the sizes would
    // come out negative.
    return right == 0 ? PixelRect{0, 0, 1, 1} : PixelRect{left, top, right - left, bottom - top};
}

void Bitmap::paste(const Bitmap& source, const PixelRect& area, int x, int y) {
    for (int row = 0; row < area.height; ++row) {
        // Only reading is clamped: columns -1, 0, 1 of a source two wide read 0, 0, 1. The target
        // area must lie within this bitmap.
        const int sourceY = std::clamp(area.y + row, 0, source.height - 1);
        for (int column = 0; column < area.width; ++column) {
            at(x + column, y + row) = source.at(std::clamp(area.x + column, 0, source.width - 1), sourceY);
        }
    }
}

std::string Bitmap::toPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;  // The files never leave the build folder, so speed beats size.
    // This is an upper bound; the write call replaces it with the length used, to which the string
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, toStraightRgba(pixels).data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    png.resize(size);
    return png;
}

}  // namespace bake
