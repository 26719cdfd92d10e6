#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/text/Typeface.h"

namespace engine {

/// Colours from the top of a line of letters to its foot.
struct TextGradient {
    struct Stop {
        float position = 0;  ///< 0 is above the capitals, 1 below the baseline.
        Color color;

        bool operator==(const Stop&) const = default;
    };

    /// The colour at `height` ems above the baseline.
    Color at(float height) const;
    bool operator==(const TextGradient&) const = default;

    std::vector<Stop> stops;  ///< At least one, top first.
};

/// How a font's letters are coloured. Lengths are ems; 0 leaves the outline or the shadow out.
struct TextPaint {
    Color fill;
    const TextGradient* gradient = nullptr;  ///< Multiplies the fill.
    Color outline;
    float outlineSpread = 0;  ///< How far the outline reaches beyond the letter.
    Color shadow;
    float shadowDrop = 0;
};

/// A baked font description: typefaces, a default size and paint.
class Font {
public:
    /// Read on first use and kept for good. A missing or broken font is reported, and gives blank().
    static const Font& named(const std::string& name);
    /// A font in which every character is nothing.
    static const Font& blank();

    /// A character that the font lacks gives a question mark; a line break gives nothing.
    Glyph glyph(char32_t character) const {
        return character < _ascii.size() ? _ascii[character] : findGlyph(character);
    }
    float defaultSize() const { return _defaultSize; }
    const TextPaint& paint() const { return _paint; }

private:
    static std::optional<Font> load(const std::string& name);
    Glyph findGlyph(char32_t character) const;

    Typeface* _letters = nullptr;
    /// Also stands in for characters that the letters' typeface lacks.
    Typeface* _digits = nullptr;
    float _defaultSize = 20;
    TextPaint _paint;
    std::array<Glyph, 128> _ascii{};
};

}  // namespace engine
