#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Typeface;

/// One shape of a typeface.
struct Glyph {
    Typeface* typeface = nullptr;
    std::uint32_t index = 0;
    float advance = 0;  ///< In ems.
};

/// How a glyph is to be turned into pixels; all lengths are pixels.
struct GlyphRaster {
    float size = 0;
    float spread = 0;  ///< How far the shape is grown on every side, with round corners.
    float shift = 0;   ///< The fraction of a pixel by which it is moved to the right.

    bool operator==(const GlyphRaster&) const = default;
};

/// The coverage of a glyph, top row first. `left` and `top` lead from the pen to its corner, y up.
struct GlyphMask {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// A TrueType file: measures characters in ems, unhinted, and rasterises them at any size.
class Typeface {
public:
    /// Null when `bytes` are not a scalable typeface.
    static std::unique_ptr<Typeface> open(std::string bytes);
    ~Typeface();

    /// Index 0 when the typeface lacks the character.
    Glyph glyph(char32_t character);
    /// What to add to the advance of `left` when `right` follows it, in ems.
    float kerning(char32_t left, char32_t right);
    GlyphMask rasterise(std::uint32_t index, const GlyphRaster& raster);

private:
    struct Handles;

    explicit Typeface(std::unique_ptr<Handles> handles);
    float measureKerning(char32_t left, char32_t right);

    std::unique_ptr<Handles> _handles;
    std::unordered_map<std::uint64_t, float> _kerning;
};

}  // namespace engine
