/*
 * Scales a picture while holding only two source rows. For each new row, resample() has tapFor()
 * choose the two old rows around it, reads on until the lower one is there, and mixes the four
 * neighbours of each new pixel. halved() sends an image already in memory down the same path.
 */
#include "engine/render/ImageRows.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

using Row = std::vector<Image::Pixel>;

constexpr unsigned kWeightBits = 8;
constexpr std::uint32_t kWhole = 1U << kWeightBits;

// Where the middle of a new pixel lies between two old ones.
struct Tap {
    int first = 0;
    int second = 0;
    // Of the second, out of kWhole.
    std::uint32_t weight = 0;
};

// Going from 4 to 2, index 0 lies at place 0.5: old pixels 0 and 1, weight 128 of 256. At the far
// edge, second repeats first rather than passing the end.
Tap tapFor(int index, int from, int to) {
    const double place = std::clamp((index + 0.5) * from / to - 0.5, 0.0, from - 1.0);
    const int first = static_cast<int>(place);
    return {first, std::min(first + 1, from - 1), static_cast<std::uint32_t>((place - first) * kWhole)};
}

// Two channels at a time, each with a spare byte above it for its product.
Image::Pixel mix(Image::Pixel first, Image::Pixel second, std::uint32_t weight) {
    constexpr std::uint32_t kEvenBytes = 0x00FF00FF;
    // Half of kWhole for each channel, to round to nearest. A sum is at most 255 * 256 + 128 =
    // 65408, so it fits in 16 bits and never spills into the next channel.
    constexpr std::uint32_t kRounding = 0x00800080;
    const auto a = std::bit_cast<std::uint32_t>(first);
    const auto b = std::bit_cast<std::uint32_t>(second);
    const auto mixEven = [weight](std::uint32_t x, std::uint32_t y) {
        return ((x & kEvenBytes) * (kWhole - weight) + (y & kEvenBytes) * weight + kRounding) >> kWeightBits &
               kEvenBytes;
    };
    return std::bit_cast<Image::Pixel>(mixEven(a, b) | mixEven(a >> 8U, b >> 8U) << 8U);
}

}  // namespace

std::optional<Image> resample(PixelSize from, PixelSize to, const RowReader& readRow) {
    std::vector<Tap> columns(to.width);
    for (int x = 0; x < to.width; ++x) {
        columns[x] = tapFor(x, from.width, to.width);
    }
    Image image(to);
    // The last two rows read, each in the place of its parity.
    std::array<Row, 2> rows{Row(from.width), Row(from.width)};
    int rowsRead = 0;
    for (int y = 0; y < to.height; ++y) {
        const Tap down = tapFor(y, from.height, to.height);
        // Stops at down.second, so the row before it still lies in the other slot.
        for (; rowsRead <= down.second; ++rowsRead) {
            if (!readRow(rows[rowsRead % 2])) {
                return std::nullopt;
            }
        }
        const Image::Pixel* upper = rows[down.first % 2].data();
        const Image::Pixel* lower = rows[down.second % 2].data();
        Image::Pixel* out = &image.at(0, y);
        // All weights are 0 here, so the copy gives what mixing would.
        if (from == to) {
            std::copy_n(upper, to.width, out);
            continue;
        }
        for (const auto& [left, right, weight] : columns) {
            *out++ = mix(mix(upper[left], upper[right], weight), mix(lower[left], lower[right], weight),
                         down.weight);
        }
    }
    return image;
}

Image halved(const Image& image) {
    const PixelSize half{std::max(1, image.width() / 2), std::max(1, image.height() / 2)};
    int y = 0;
    // This reader never fails, so there is always an image to dereference.
    return *resample(image.size(), half, [&](std::span<Image::Pixel> row) {
        std::copy_n(&image.at(0, y++), row.size(), row.begin());
        return true;
    });
}

}  // namespace engine
