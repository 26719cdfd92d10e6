/*
 * Checks where texts come from, which language they are shown in, how values are filled into
 * patterns, and how a money range gets its name.
 */
#include "common/GameTexts.h"
#include "common/Globals.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "support/game/GameTest.h"

namespace quav {
namespace {

using Localisation = test::GameTest;

TEST_F(Localisation, RemoteTextsReplaceTheFileAndTheFirstRecordWins) {
    // The bare 7 is no record and is skipped. The second record with ID 7 is ignored as a whole,
    // so its English text does not fill the gap left by the first.
    host.setRemote("function_localize_text",
                   R"([7, {"ID": 7, "VIETNAMESE": "bộ {0}"}, {"ID": 7, "ENGLISH": "late"}])");
    TextManager::getInstance()->loadData("localize.json");
    EXPECT_EQ(text(TextId{7}, 3), "bộ 3");
    EXPECT_EQ(text(TextId{8}), "TNF: 8");
    TextManager::getInstance()->setLanguageType(Language::English);
    EXPECT_EQ(text(TextId{7}), "");
}

TEST_F(Localisation, TheLanguageLastsAndAnUnknownOneIsVietnamese) {
    TextManager::getInstance()->setLanguageType(Language::English);
    restart();
    EXPECT_EQ(TextManager::getInstance()->getLanguageType(), Language::English);

    engine::settings().setInt("language", 5);
    restart();
    EXPECT_EQ(TextManager::getInstance()->getLanguageType(), Language::Vietnamese);
    // The fallback is also written back, replacing the stored 5.
    EXPECT_EQ(engine::settings().getInt("language", -1), 0);
}

TEST_F(Localisation, AMalformedPatternIsShownAsItStands) {
    // Doubled braces stand for single ones, and 02 pads the number to two digits.
    EXPECT_EQ(formatText("{1}: {{10000}} {0:02}", 5, "a"), "a: {10000} 05");
    for (const char* pattern :
         {"{", "a } b", "{2}", "{name}", "{0:s}", "{0} {}", "{0:2000000000}", "{0:{0}}"}) {
        // One bad placeholder leaves the whole pattern unfilled. The last pattern takes its width
        // from the value, two billion, which must be refused like the width written out before it.
        EXPECT_EQ(formatText(pattern, 2'000'000'000, "a"), pattern);
    }
}

TEST_F(Localisation, MoneyRangesIncludeOnlyTheirLowerBound) {
    // The first range has -1 at both ends and must not catch 999, although it stands before the
    // range that fits.
    s_moneyRangeName = {{"open", -1, -1}, {"poor", -1, 1000}, {"rich", 1000, 2000}};
    EXPECT_EQ(GameUtils::getMoneyRangeName(999), "poor");
    EXPECT_EQ(GameUtils::getMoneyRangeName(1000), "rich");
    EXPECT_EQ(GameUtils::getMoneyRangeName(2000), "Unknown");
}

}  // namespace
}  // namespace quav
