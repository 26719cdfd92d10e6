#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A picture in memory: 8-bit RGBA, premultiplied by alpha, top row first. Usable on any thread.
class Image {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    static constexpr int kMaxSide = 8192;
    static constexpr int kMaxPixels = 4096 * 4096;

    Image() = default;
    /// Fully transparent.
    explicit Image(PixelSize size);

    /// The size in the header of a PNG or JPEG file; nothing for other data and beyond the limits above.
    static std::optional<PixelSize> measure(std::string_view bytes);
    /// Nothing for whatever measure() refuses and for damaged data. A `scale` of 0.5 to 1 resamples it.
    static std::optional<Image> decode(std::string_view bytes, float scale = 1);

    /// The bytes of a PNG file; empty on failure.
    std::string encodePng() const;
    bool savePng(const std::string& path) const;

    PixelSize size() const { return _size; }
    int width() const { return _size.width; }
    int height() const { return _size.height; }
    bool isOpaque() const;
    /// A copy that is no longer premultiplied, as files and the desktop want it.
    Image withStraightAlpha() const;

    Pixel* data() { return _pixels.data(); }
    const Pixel* data() const { return _pixels.data(); }
    Pixel& at(int x, int y) { return _pixels[y * _size.width + x]; }
    const Pixel& at(int x, int y) const { return _pixels[y * _size.width + x]; }

private:
    PixelSize _size;
    std::vector<Pixel> _pixels;
};

}  // namespace engine
