#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextFrame.h"
#include "engine/text/Typeface.h"

namespace engine {

class Font;

struct PlacedGlyph {
    char32_t character = 0;
    Glyph glyph;
    Vec2 pen;  ///< On the baseline, from the bottom left corner of the bounds.
};

/// Sets a text in lines: kerns, wraps, shrinks, shortens and aligns it. Nothing is rasterised, and
/// buffers are kept from one text to the next.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.35f;  ///< In ems; leaves room for stacked accents.

    void arrange(std::string_view utf8, const Font& font, float fontSize, const TextFrame& frame);

    const std::vector<PlacedGlyph>& glyphs() const { return _glyphs; }
    /// The size asked for, less what the text had to shrink.
    float fontSize() const { return _fontSize; }
    /// What the lines take up.
    Size textSize() const { return _textSize; }
    /// The frame's box, with its open sides closed round the text.
    Size bounds() const { return _bounds; }
    /// Just after the last character, halfway up its line.
    Vec2 end() const { return _end; }
    bool isShortened() const;

private:
    /// Until the glyphs are placed, lengths are ems.
    struct Letter {
        char32_t character = 0;
        Glyph glyph;
        float start = 0;  ///< As if the whole text were one line.
    };
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        bool endsInsideWord = false;
        bool hasEllipsis = false;
    };

    void measure(const Font& font);
    float widthOf(const Line& line) const;
    Line lineFrom(std::size_t begin, float maxWidth) const;
    void breakLines(float maxWidth);
    void fit(float fontSize, const TextFrame& frame);
    void shorten(float maxWidth, std::size_t maxLines);
    void place(const TextFrame& frame);

    std::u32string _characters;
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    Glyph _ellipsis;

    std::vector<PlacedGlyph> _glyphs;
    float _fontSize = 0;
    Size _textSize;
    Size _bounds;
    Vec2 _end;
};

}  // namespace engine
