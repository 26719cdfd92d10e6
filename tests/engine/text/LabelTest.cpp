/*
 * Checks a label's measured size as its text, font and box change, and its behaviour when the font
 * cannot be used. The faulty fonts are descriptions written to the writable folder, and the
 * fixture's list of missing assets shows what was reported.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using LabelTest = testing::EngineTest;

TEST_F(LabelTest, IsAsLargeAsItsTextOrItsBox) {
    auto* label = create<Label>("1", "ui/fonts/money.fnt");
    const Size digit = label->size();
    EXPECT_FLOAT_EQ(digit.height, 22 * 1.35f);

    label->setText("100");
    EXPECT_FLOAT_EQ(label->size().width, 3 * digit.width);
    label->setFontSize(44);
    label->setFont("ui/fonts/money_won.fnt");
    // Twice the font size doubles three digits to the width of six. The size was set before the
    // font, so changing the font must keep it.
    EXPECT_FLOAT_EQ(label->size().width, 6 * digit.width);

    label->setBox({300, 0});
    // A box side of 0 leaves that side to the text: the width is 300, the height one line at
    // double size.
    EXPECT_EQ(label->size(), (Size{300, 2 * digit.height}));
    auto* copy = create<Label>();
    copy->copyTextProperties(*label);
    EXPECT_EQ(copy->size(), label->size());
    EXPECT_EQ(copy->textEnd(), label->textEnd());
}

TEST_F(LabelTest, AMissingOrBrokenFontIsReportedAndShowsNothing) {
    // Writes a font description and returns its path. The faulty ones below differ from the sound
    // one in a single value.
    const auto describe = [](const char* name, const char* typeface, const char* size, const char* outline) {
        std::string path = files().writablePath() + "/" + name;
        writeFile(path,
                  fmt::format("<font letters='{0}' digits='{0}' size='{1}'><outline length='{2}'/></font>",
                              typeface, size, outline));
        return path;
    };
    constexpr const char* kTypeface = "ui/fonts/Roboto-Black.ttf";
    EXPECT_GT(create<Label>("Hạ bộ", describe("sound", kTypeface, "9", "2"))->size().width, 0);

    for (const std::string& font :
         {describe("no typeface", "ui/fonts/text.fnt", "9", "2"), describe("huge", kTypeface, "inf", "2"),
          describe("huge outline", kTypeface, "9", "9000"), std::string("ui/fonts/absent.fnt")}) {
        auto* label = addToScene<Label>("Hạ bộ", font);
        label->setBox({0, 5}, Wrap::Words);
        EXPECT_EQ(label->size().width, 0);
        // Exactly one report per font, although the box makes the label lay out its text again.
        EXPECT_THAT(takeMissingAssets(), ::testing::ElementsAre(font));
    }
}

}  // namespace
}  // namespace engine
