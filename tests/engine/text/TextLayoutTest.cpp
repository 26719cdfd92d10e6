/*
 * Checks how text becomes placed glyphs: decoding to displayable characters, choice of typeface,
 * kerning, wrapping, shrinking, shortening and alignment. The layout tests share one TextLayout,
 * which arrange fills and lines reads back as strings. Expected sizes are mostly derived from
 * measured widths, so they do not depend on the exact metrics of a typeface.
 */
#include <gmock/gmock.h>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

constexpr float kSize = 20;
constexpr float kLine = kSize * TextLayout::kLineHeight;

class TextLayoutTest : public testing::EngineTest {
protected:
    void arrange(std::string_view text, const TextFrame& frame = {}, const char* font = "ui/fonts/text.fnt") {
        layout.arrange(text, Font::named(font), kSize, frame);
    }

    // Measuring overwrites the shared layout, so a test must take its widths before the arrange
    // call whose result it examines.
    float widthOf(std::string_view text, const char* font = "ui/fonts/text.fnt") {
        arrange(text, {}, font);
        return layout.textSize().width;
    }

    std::vector<std::u32string> lines() const {
        std::vector<std::u32string> result;
        std::optional<float> baseline;
        for (const PlacedGlyph& placed : layout.glyphs()) {
            // A glyph on another baseline starts a new line, and so does the first glyph, since
            // the optional is still empty. A blank line has no glyphs and does not appear in the
            // result.
            if (std::exchange(baseline, placed.pen.y) != placed.pen.y) {
                result.emplace_back();
            }
            result.back() += placed.character;
        }
        return result;
    }

    TextLayout layout;
};

TEST(UnicodeTest, GivesOneCharacterForEachLetterSeen) {
    // Stray accents, and those that q cannot carry, are dropped. A tab becomes a space, while the
    // carriage return, the zero-width space and the control character vanish. Each malformed UTF-8
    // sequence gives one question mark, whether it is an overlong form, a surrogate or a cut-off
    // letter.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"bộ", U"bộ"},
        {"bo\u0323\u0302", U"bộ"},
        {"bo\u0302\u0323", U"bộ"},  // Accents in the other order.
        {"b\u00F4\u0323", U"bộ"},   // As Vietnamese keyboards send it.
        {"u\u031B\u0303 A\u0306\u0341", U"ữ Ắ"},
        {"\u0301q\u0309\u0309", U"q"},
        {"a\r\n\tb\u200B\x07", U"a\n b"},
        {"a\xFFz\xC0\xAFz\xED\xA0\x80z\xE1\xBB", U"a?z?z?z?"},
    };
    // Starts with content and is reused for every case, so decoding has to replace the string and
    // not append to it.
    std::u32string characters = U"left over";
    for (const auto& [input, expected] : cases) {
        decodeForDisplay(input, characters);
        EXPECT_EQ(characters, expected) << input;
    }
}

TEST_F(TextLayoutTest, EveryTypefaceHasEveryVietnameseLetter) {
    std::u32string letters = U"ÀÁÂÃÈÉÊÌÍÒÓÔÕÙÚÝàáâãèéêìíòóôõùúýĂăĐđĨĩŨũƠơƯư…";
    // Unicode keeps these 90 letters in one unbroken run, from U+1EA0 to U+1EF9.
    for (char32_t letter = U'Ạ'; letter <= U'ỹ'; ++letter) {
        letters += letter;
    }
    for (const std::string name : {"title", "logo", "money", "text", "name"}) {
        const Font& font = Font::named("ui/fonts/" + name + ".fnt");
        // A character that a font lacks is shown as its question mark, so a letter with that
        // index, or from another typeface, counts as lacking.
        const Glyph unknown = font.glyph(U'?');
        for (const char32_t letter : letters) {
            const Glyph glyph = font.glyph(letter);
            EXPECT_TRUE(glyph.typeface == unknown.typeface && glyph.index != unknown.index)
                << name << " lacks " << std::hex << std::uint32_t{letter};
        }
        EXPECT_EQ(font.glyph(U'🀄').index, unknown.index);
    }
}

TEST_F(TextLayoutTest, TitlesTakeTheirDigitsFromTheAmountsTypeface) {
    EXPECT_EQ(widthOf("2024", "ui/fonts/title.fnt"), widthOf("2024", "ui/fonts/money.fnt"));
    EXPECT_NE(widthOf("Quav", "ui/fonts/title.fnt"), widthOf("Quav", "ui/fonts/money.fnt"));
}

TEST_F(TextLayoutTest, KernsPairs) {
    for (const char* font : {"ui/fonts/text.fnt", "ui/fonts/title.fnt"}) {
        EXPECT_LT(widthOf("Tọ", font), widthOf("T", font) + widthOf("ọ", font) - 0.5f) << font;
    }
}

TEST_F(TextLayoutTest, WrapsAfterWordsAndAtLineBreaks) {
    arrange("một hai  ba bốn\n\nnăm", {.box = {widthOf("một hai"), 0}, .wrap = Wrap::Words});
    EXPECT_THAT(lines(), ElementsAre(U"một hai", U"ba bốn", U"năm"));
    // Four lines high though three are seen: the blank line takes its height. A box height of 0
    // sets no limit.
    EXPECT_FLOAT_EQ(layout.bounds().height, 4 * kLine);
    EXPECT_EQ(layout.fontSize(), kSize);
}

TEST_F(TextLayoutTest, BreaksAWordOnlyWhenShrinkingDoesNotHelp) {
    const float width = widthOf("000000");
    arrange("000000", {.box = {width * 0.9f, 0}, .wrap = Wrap::Words});
    EXPECT_THAT(lines(), ElementsAre(U"000000"));
    arrange("000000", {.box = {width * 0.55f, 0}, .wrap = Wrap::Words});
    // At the smallest size, 80%, six digits take 0.8 of the width, so 0.55 has room for four. At
    // full size it would hold three.
    EXPECT_THAT(lines(), ElementsAre(U"0000", U"00"));
    // Narrower than one digit, yet a line must still take one, or the breaking would get nowhere.
    arrange("00", {.box = {1, 0}, .wrap = Wrap::Words});
    EXPECT_EQ(lines().size(), 2u);
}

TEST_F(TextLayoutTest, ALineShrinksToEightyPercentAndThenIsShortened) {
    const char* name = "Nguyễn Hoàng Nam";
    const float width = widthOf(name);
    for (const float share : {1.0f, 0.9f, 0.8f}) {
        // The height of 10 is less than the font size, but a line without wrapping shrinks by its
        // width alone.
        arrange(name, {.box = {width * share, 10}});
        EXPECT_FLOAT_EQ(layout.fontSize(), kSize * share);
        EXPECT_FALSE(layout.isShortened());
    }
    const float room = widthOf("Nguyễn …") * 0.8f;
    arrange(name, {.box = {room, 0}});
    // The space before the ellipsis is dropped, even though the room was measured with it.
    EXPECT_THAT(lines(), ElementsAre(U"Nguyễn…"));
    EXPECT_FLOAT_EQ(layout.fontSize(), kSize * 0.8f);
    EXPECT_LE(layout.textSize().width, room);
}

TEST_F(TextLayoutTest, AParagraphShrinksIntoItsBoxAndThenLosesItsEnd) {
    // One group fits per line at full size, which would make three lines for a box of two. At 90%
    // two groups fit side by side.
    const TextFrame frame{.box = {widthOf("000 000") * 0.9f, 2 * kLine}, .wrap = Wrap::Words};
    arrange("000 111 222", frame);
    EXPECT_THAT(lines(), ElementsAre(U"000 111", U"222"));
    EXPECT_FLOAT_EQ(layout.fontSize(), kSize * 0.9f);

    arrange("000 111 222 333 444", frame);
    EXPECT_THAT(lines(), ElementsAre(U"000 111", U"222 33…"));
    EXPECT_LE(layout.textSize().width, frame.box.width);
}

TEST_F(TextLayoutTest, AlignsInTheBoxWithRoomForTrailingSpaces) {
    const float width = widthOf("ab ");
    EXPECT_GT(width, widthOf("ab"));
    // Heights are measured upwards from the bottom of the box, and the end lies halfway up its
    // line. A trailing space counts in the width, so a caret placed there moves when a space is
    // typed.
    const std::tuple<HAlign, VAlign, Vec2> cases[] = {
        {HAlign::Left, VAlign::Top, {width, 100 - kLine / 2}},
        {HAlign::Center, VAlign::Center, {100 + width / 2, 50}},
        {HAlign::Right, VAlign::Bottom, {200, kLine / 2}},
    };
    for (const auto& [horizontal, vertical, end] : cases) {
        arrange("ab ", {{200, 100}, Wrap::None, horizontal, vertical});
        EXPECT_NEAR((layout.end() - end).length(), 0, 0.01f);
        EXPECT_NEAR(layout.glyphs().front().pen.x, end.x - width, 0.01f);
    }
}

}  // namespace
}  // namespace engine
