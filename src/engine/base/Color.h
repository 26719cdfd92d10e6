#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kFullChannel = 255;
inline constexpr int kOpaque = kFullChannel;

/// Eight bits a channel, not premultiplied.
struct Color {
    std::uint8_t r = kFullChannel;
    std::uint8_t g = kFullChannel;
    std::uint8_t b = kFullChannel;
    std::uint8_t a = kOpaque;

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    }

    constexpr Color withAlpha(int alpha) const { return {r, g, b, std::uint8_t(alpha)}; }

    /// Channel by channel, as one colour filters another.
    constexpr Color operator*(Color other) const {
        constexpr auto filter = [](int x, int y) { return std::uint8_t((x * y + 127) / 255); };
        return {filter(r, other.r), filter(g, other.g), filter(b, other.b), filter(a, other.a)};
    }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
