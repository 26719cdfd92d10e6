// Reads a picture's size without decoding it, so that an absurd one is refused before it costs memory.

#include "engine/render/Image.h"

namespace engine {
namespace {

constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr unsigned kJpegMarkerPrefix = 0xFF;

struct DeclaredSize {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};

unsigned bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    unsigned value = 0;
    for (const char byte : bytes.substr(offset, length)) {
        value = value << 8U | static_cast<unsigned char>(byte);
    }
    return value;
}

DeclaredSize pngSize(std::string_view bytes) {
    const std::size_t fields = kPngStart.size();
    if (bytes.size() < fields + 8) {
        return {};
    }
    return {bigEndian(bytes, fields, 4), bigEndian(bytes, fields + 4, 4)};
}

// Markers C0 to CF start a frame, except three that define tables.
bool startsJpegFrame(unsigned marker) {
    return (marker & 0xF0U) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The decoder expects no length after these, so skipping one would let a file show us another frame than it.
bool standsAlone(unsigned marker) {
    return marker <= 0x01 || (marker >= 0xD0 && marker <= 0xD9);
}

DeclaredSize jpegSize(std::string_view bytes) {
    // Marker (2 bytes), length (2), precision (1), height (2), width (2).
    constexpr std::size_t kFrameHeader = 9;
    constexpr std::size_t kHeightAt = 5;
    constexpr std::size_t kWidthAt = 7;
    std::size_t at = kJpegStart.size();
    while (at + kFrameHeader <= bytes.size() && bigEndian(bytes, at, 1) == kJpegMarkerPrefix) {
        const unsigned marker = bigEndian(bytes, at + 1, 1);
        if (startsJpegFrame(marker)) {
            return {bigEndian(bytes, at + kWidthAt, 2), bigEndian(bytes, at + kHeightAt, 2)};
        }
        if (standsAlone(marker)) {
            break;
        }
        const bool isPadding = marker == kJpegMarkerPrefix;
        at += isPadding ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return {};
}

}  // namespace

std::optional<PixelSize> Image::measure(std::string_view bytes) {
    DeclaredSize size;
    if (bytes.starts_with(kPngStart)) {
        size = pngSize(bytes);
    } else if (bytes.starts_with(kJpegStart)) {
        size = jpegSize(bytes);
    }
    const std::uint64_t pixels = size.width * size.height;
    if (pixels == 0 || pixels > kMaxPixels || size.width > kMaxSide || size.height > kMaxSide) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(size.width), static_cast<int>(size.height)};
}

}  // namespace engine
