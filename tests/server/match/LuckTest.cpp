/*
 * Checks how a player's record tilts the deal and the bots' play. DealBias is first asked for its
 * chances with plain records and no table; the later tests deal real matches and look at the hands
 * and the level that result. The bonus draw is random, so it is judged by counts over many draws.
 */
#include "rules/RuleShowCard.h"
#include "server/match/DealBias.h"
#include "server/match/SvrHelper.h"
#include "support/game/MatchTest.h"

namespace quav::test {
namespace {

using Luck = MatchTest;

TEST(DealBias, HardPlayNeedsAWinningRecordAtThePlace) {
    // The first two rows each miss one threshold by the least. The fourth shows that a streak can
    // lift the chance above 1.
    const std::pair<DealBias, float> cases[] = {
        {{.winPercent = 49.9f, .winStreak = 9, .matchesHere = 300}, 0},
        {{.winPercent = 50, .winStreak = 9, .matchesHere = 49}, 0},
        {{.winPercent = 50, .matchesHere = 50}, 0.55f},
        {{.winPercent = 50, .winStreak = 5, .matchesHere = 99}, 1.05f},
        {{.winPercent = 50, .matchesHere = 299}, 0.9f},
        {{.winPercent = 50, .matchesHere = 9999}, 1},
    };
    for (const auto& [record, chance] : cases) {
        EXPECT_FLOAT_EQ(record.hardPlayChance(), chance) << record.matchesHere;
    }
}

TEST(DealBias, SecondDealsFadeWithExperienceAndReturnWithBadLuck) {
    // Past 50 matches, four losses in a row give no second deal, while five do.
    const std::pair<DealBias, float> cases[] = {
        {{.matchesInAll = 21}, 0.58f},
        {{.isFirstCity = false, .matchesHere = 25, .matchesInAll = 50}, 0.25f},
        {{.isFirstCity = false, .loseStreak = 4, .matchesInAll = 51}, 0},
        {{.loseStreak = 5, .matchesInAll = 51}, 0.5f},
        {{.isFirstCity = false, .loseStreak = 5, .matchesInAll = 51}, 1},
    };
    for (const auto& [record, chance] : cases) {
        EXPECT_FLOAT_EQ(record.secondDealChance(), chance) << record.matchesInAll;
    }
}

TEST_F(Luck, ABeginnerHoldsAMeldAndNoBotTwoWhoeverStarts) {
    sitDown(CityType::FourSeats);
    for (int match = 0; match < 16; ++match) {
        // Each slot starts four times, so the hands are seen with ten cards and with nine.
        table().firstSeat = match % 4;
        deal();
        EXPECT_FALSE(RuleShowCard::suggest(seat(0).hand, {}).empty());
        for (int slot = 1; slot < 4; ++slot) {
            EXPECT_LT(RuleShowCard::suggest(seat(slot).hand, {}).size(), 2u);
        }
    }
}

TEST_F(Luck, AVeteranWinnerMeetsHardPlay) {
    // The matches count for this place alone, so the three-seat table stays normal.
    SvrUserProfile::addMatchCount(CityType::TwoSeats, 300);
    SvrUserProfile::setCountWinMatchUser(1);
    for (const CityType city : {CityType::TwoSeats, CityType::ThreeSeats}) {
        sitDown(city);
        deal();
        EXPECT_EQ(table().hardMode,
                  city == CityType::TwoSeats ? BotHelper::kLevelHard : BotHelper::kLevelNormal);
    }
}

TEST_F(Luck, TheLuckyBonusIsSplitBetweenDoublingAndTripling) {
    std::map<float, int> drawn;
    for (int draw = 0; draw < 10'000; ++draw) {
        ++drawn[SvrHelper::randomMultiplyBonus(SvrHelper::getMatchBonus({}, 0.3f)).ratio];
    }
    // Of 10,000 draws 3,000 should win, half of each kind. The margins exceed four standard
    // deviations, which are about 46 and 36 draws.
    EXPECT_NEAR(drawn[1], 7000, 200);
    EXPECT_NEAR(drawn[2], 1500, 150);
    EXPECT_NEAR(drawn[3], 1500, 150);
}

}  // namespace
}  // namespace quav::test
