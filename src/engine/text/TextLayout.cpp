#include "engine/text/TextLayout.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/text/Font.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

constexpr char32_t kEllipsis = U'…';
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// Few steps, because each one is another set of glyphs in the atlas.
constexpr std::array kShrinkSteps = {1.0f, 0.95f, 0.9f, 0.85f, 0.8f};

// Ems from the middle of a line down to its baseline: half the height of a capital.
constexpr float kBaselineDrop = 0.34f;

// Ems forgiven, so that a text fits a box made from its own measured size.
constexpr float kTolerance = 0.001f;

float inEms(float side, float fontSize) {
    return side > 0 ? side / fontSize + kTolerance : kUnbounded;
}

// One line is shown however low the box is.
std::size_t linesThatFit(float height) {
    constexpr float kPlenty = 1e6f;
    return static_cast<std::size_t>(std::clamp(height / TextLayout::kLineHeight, 1.0f, kPlenty));
}

// The part of the spare room that goes to the left of the text.
float shareBefore(HAlign alignment) {
    return alignment == HAlign::Left ? 0.0f : alignment == HAlign::Center ? 0.5f : 1.0f;
}

// The part of the spare room that goes above the text.
float shareBefore(VAlign alignment) {
    return alignment == VAlign::Top ? 0.0f : alignment == VAlign::Center ? 0.5f : 1.0f;
}

}  // namespace

void TextLayout::arrange(std::string_view utf8, const Font& font, float fontSize, const TextFrame& frame) {
    decodeForDisplay(utf8, _characters);
    measure(font);
    fit(fontSize, frame);
    place(frame);
}

bool TextLayout::isShortened() const {
    return std::ranges::any_of(_lines, &Line::hasEllipsis);
}

void TextLayout::measure(const Font& font) {
    _ellipsis = font.glyph(kEllipsis);
    _letters.clear();
    float pen = 0;
    for (const char32_t character : _characters) {
        const Glyph glyph = font.glyph(character);
        if (glyph.typeface && !_letters.empty() && _letters.back().glyph.typeface == glyph.typeface) {
            pen += glyph.typeface->kerning(_letters.back().character, character);
        }
        _letters.push_back({character, glyph, pen});
        pen += glyph.advance;
    }
}

float TextLayout::widthOf(const Line& line) const {
    const float ellipsis = line.hasEllipsis ? _ellipsis.advance : 0;
    if (line.begin == line.end) {
        return ellipsis;
    }
    const Letter& last = _letters[line.end - 1];
    return last.start + last.glyph.advance - _letters[line.begin].start + ellipsis;
}

// The longest line that starts at `begin`. It ends after a word if it can, and holds at least one letter.
TextLayout::Line TextLayout::lineFrom(std::size_t begin, float maxWidth) const {
    std::size_t wordEnd = begin;
    std::size_t at = begin;
    for (; at < _characters.size() && _characters[at] != U'\n'; ++at) {
        if (at == begin) {
            continue;
        }
        if (_characters[at] == U' ') {
            wordEnd = _characters[at - 1] == U' ' ? wordEnd : at;
        } else if (widthOf({begin, at + 1}) > maxWidth) {
            return wordEnd > begin ? Line{begin, wordEnd} : Line{begin, at, true};
        }
    }
    // Spaces at the end count, as a caret follows them, but only while there is room.
    while (at > begin && _characters[at - 1] == U' ' && widthOf({begin, at}) > maxWidth) {
        --at;
    }
    return {begin, at};
}

void TextLayout::breakLines(float maxWidth) {
    _lines.clear();
    for (std::size_t begin = 0;;) {
        _lines.push_back(lineFrom(begin, maxWidth));
        begin = _characters.find_first_not_of(U' ', _lines.back().end);
        if (begin == std::u32string::npos) {
            return;
        }
        if (_characters[begin] == U'\n') {
            ++begin;
        }
    }
}

void TextLayout::fit(float fontSize, const TextFrame& frame) {
    float maxWidth = 0;
    std::size_t maxLines = 0;
    const auto fitsWhole = [&](const Line& line) {
        return !line.endsInsideWord && widthOf(line) <= maxWidth;
    };
    for (const float step : kShrinkSteps) {
        _fontSize = fontSize * step;
        maxWidth = inEms(frame.box.width, _fontSize);
        maxLines = linesThatFit(inEms(frame.box.height, _fontSize));
        breakLines(frame.wrap == Wrap::Words ? maxWidth : kUnbounded);
        if (_lines.size() <= maxLines && std::ranges::all_of(_lines, fitsWhole)) {
            return;
        }
    }
    shorten(maxWidth, maxLines);
}

void TextLayout::shorten(float maxWidth, std::size_t maxLines) {
    if (_lines.size() > maxLines) {
        _lines.resize(maxLines);
        _lines.back().hasEllipsis = true;
    }
    for (Line& line : _lines) {
        line.hasEllipsis = line.hasEllipsis || widthOf(line) > maxWidth;
        while (line.hasEllipsis && line.end > line.begin &&
               (widthOf(line) > maxWidth || _characters[line.end - 1] == U' ')) {
            --line.end;
        }
    }
}

void TextLayout::place(const TextFrame& frame) {
    const float lineHeight = kLineHeight * _fontSize;
    _textSize = {0, lineHeight * static_cast<float>(_lines.size())};
    for (const Line& line : _lines) {
        _textSize.width = std::max(_textSize.width, widthOf(line) * _fontSize);
    }
    _bounds = {frame.box.width > 0 ? frame.box.width : _textSize.width,
               frame.box.height > 0 ? frame.box.height : _textSize.height};

    _glyphs.clear();
    const float top = _bounds.height - (_bounds.height - _textSize.height) * shareBefore(frame.vertical);
    float middle = top - lineHeight / 2;
    for (const Line& line : _lines) {
        const float width = widthOf(line) * _fontSize;
        const float left = (_bounds.width - width) * shareBefore(frame.horizontal);
        const float baseline = middle - kBaselineDrop * _fontSize;
        for (std::size_t at = line.begin; at < line.end; ++at) {
            const Letter& letter = _letters[at];
            const float x = left + (letter.start - _letters[line.begin].start) * _fontSize;
            _glyphs.push_back({letter.character, letter.glyph, {x, baseline}});
        }
        if (line.hasEllipsis) {
            _glyphs.push_back(
                {kEllipsis, _ellipsis, {left + width - _ellipsis.advance * _fontSize, baseline}});
        }
        _end = {left + width, middle};
        middle -= lineHeight;
    }
}

}  // namespace engine
