/*
 * Checks the rules for taking, throwing and laying off cards and for instant wins, by feeding
 * literal hands to static rule functions and comparing the results. Cards are written as text such
 * as "7h", and a bar separates melds. Taken cards are passed apart from the hand, because each one
 * must keep a meld that holds no other taken card, and this limits what may be taken or thrown
 * next. The last tests feed in values that are no card and compare shown melds regardless of
 * order.
 */
#include <climits>

#include <gtest/gtest.h>

#include "rules/GameRuleHelper.h"
#include "rules/RuleGiveCard.h"
#include "rules/RuleInstantWin.h"
#include "rules/RuleTakeCard.h"
#include "rules/RuleThrowCard.h"
#include "support/game/CardText.h"

namespace quav::test {
namespace {

using Gives = std::vector<RuleGiveCard>;

TEST(Take, NeedsAMeldOfItsOwnForEveryTakenCard) {
    EXPECT_EQ(RuleTakeCard::getTakeCard(card("7h"), cards("5h 6h Ks"), {}), card("7h"));
    EXPECT_EQ(RuleTakeCard::getTakeCard(card("8h"), cards("5h 6h Ks"), {}), kNoCard);
    // The run 5h 6h 7h 8h would hold two taken cards, so the second take is refused.
    EXPECT_FALSE(RuleTakeCard::canTakeCard(card("8h"), cards("5h 6h Ks"), cards("7h")));
    // Both melds need the 5h: 5h 6h 7h for the card taken earlier, and 5s 5d 5h for the new one.
    // With an 8h in hand the run becomes 6h 7h 8h, which frees the 5h.
    EXPECT_FALSE(RuleTakeCard::canTakeCard(card("5s"), cards("5h 6h 5d"), cards("7h")));
    EXPECT_TRUE(RuleTakeCard::canTakeCard(card("5s"), cards("5h 6h 5d 8h"), cards("7h")));
}

TEST(Throw, MayNotBreakTheMeldOfATakenCard) {
    // With no taken card there is nothing to protect, so even a complete meld may be broken.
    EXPECT_TRUE(RuleThrowCard::isValid(card("5h"), cards("5h 6h 7h"), {}));
    EXPECT_TRUE(RuleThrowCard::isValid(card("Ks"), cards("5h 6h Ks"), cards("7h")));
    // The 7h keeps a meld without the 5h, as 6h 7h 8h. In the next case the Ks does not help, and
    // the 7h would be stranded.
    EXPECT_TRUE(RuleThrowCard::isValid(card("5h"), cards("5h 6h 8h"), cards("7h")));
    EXPECT_FALSE(RuleThrowCard::isValid(card("5h"), cards("5h 6h Ks"), cards("7h")));
    EXPECT_FALSE(RuleThrowCard::isValid(card("7h"), cards("5h 6h Ks"), cards("7h")));
    // A taken card may itself be thrown when the cards it was melded with still form a meld: 4h 5h
    // 6h does, 5h 6h above does not.
    EXPECT_TRUE(RuleThrowCard::isValid(card("7h"), cards("4h 5h 6h"), cards("7h")));
}

TEST(LayOff, FillsSetsFirstAndGrowsRunsAtBothEnds) {
    const MeldsBySeat shown = {{1, melds("6h 7h 8h | 2s 2c 2d")}, {3, melds("9s 9c 9d")}};
    const CardList hand = cards("2h 5h 9h 10h Kd");
    // Choices may overlap here, so 9h is listed for the set of seat 3 and again for the run of
    // seat 1. Each entry holds seat, meld index and cards. The run grows upwards first, as 10h
    // fits only after 9h, then downwards with 5h.
    EXPECT_EQ(RuleGiveCard::suggest(hand, shown),
              (Gives{{3, 0, cards("9h")}, {1, 1, cards("2h")}, {1, 0, cards("9h 10h 5h")}}));
    // Each card is used once, and the choice that places most cards goes first: 9h joins the run
    // with 10h and 5h, which leaves nothing for the set of nines.
    EXPECT_EQ(RuleGiveCard::suggestNonOverlapping(hand, shown),
              (Gives{{1, 0, cards("9h 10h 5h")}, {1, 1, cards("2h")}}));
}

TEST(LayOff, PrefersTheEarlierOfEqualChoices) {
    const MeldsBySeat shown = {{1, melds("6h 7h 8h")}, {2, melds("9s 9c 9d")}};
    // The 9h alone fits the run and the set equally well. Sets are listed before runs, so the set
    // of seat 2 wins although its seat comes later.
    EXPECT_EQ(RuleGiveCard::suggestNonOverlapping(cards("9h"), shown), (Gives{{2, 0, cards("9h")}}));
}

TEST(InstantWin, AtTheDeal) {
    // UKhan needs at least nine cards, no two of which share a rank or lie within two ranks in one
    // suit: Qs fails beside 10s, and Ah beside As. For melded hands, nine cards must all be used,
    // while ten may leave one over (U) or none (UTron).
    const std::pair<const char*, VorlResultType> cases[] = {
        {"As 4s 7s 10s 2c 5c 8c 3d 6d 9h", VorlResultType::UKhan},
        {"As 4s 7s 10s 2c 5c 8c 3d 6d", VorlResultType::UKhan},
        {"As 4s 7s 10s 2c 5c 8c 3d", VorlResultType::Normal},
        {"As 4s 7s 10s 2c 5c 8c 3d Qs", VorlResultType::Normal},
        {"As 4s 7s 10s 2c 5c 8c 3d Ah", VorlResultType::Normal},
        {"As 2s 3s 5c 5d 5h Jd Qd Kd", VorlResultType::U},
        {"As 2s 3s 4s 5s Jd Qd Kd 9h", VorlResultType::Normal},
        {"As 2s 3s 5c 5d 5h Jd Qd Kd 9h", VorlResultType::U},
        {"As 2s 3s 5c 5d 5h Jd Qd Kd 10d", VorlResultType::UTron},
    };
    for (const auto& [hand, type] : cases) {
        const RuleResultInfo result = RuleInstantWin::getResultAfterDeal(cards(hand), {});
        EXPECT_EQ(result.getResultType(), type) << hand;
        // A win must account for every card dealt, in melds or leftovers. A normal result carries
        // no cards at all.
        EXPECT_EQ(RuleUtil::flatten(result.combinationCards).size() + result.trashCards.size(),
                  isInstantWin(type) ? cards(hand).size() : 0)
            << hand;
    }
}

TEST(InstantWin, AfterADrawCountsTheLeftoversAndKeepsTheShownMelds) {
    const MeldList shown = melds("Ks Kc Kd");
    const RuleResultInfo won = RuleInstantWin::getResult(cards("5h 6h 2s"), cards("7h"), shown);
    EXPECT_EQ(won.getResultType(), VorlResultType::U);
    EXPECT_EQ(text(won.combinationCards), "Ks Kc Kd | 7h 6h 5h");
    EXPECT_EQ(text(won.trashCards), "2s");

    EXPECT_EQ(RuleInstantWin::getResult(cards("5h 6h 7h"), {}, shown).getResultType(), VorlResultType::UTron);
    EXPECT_EQ(RuleInstantWin::getResult(cards("5h 6h 7h 2s 3d"), {}, shown), RuleResultInfo{});
    // A single leftover is allowed when it comes from the hand, as with 2s above, but here it is
    // the taken card, which must be in a meld.
    EXPECT_EQ(RuleInstantWin::getResult(cards("5h 6h 7h"), cards("2s"), shown), RuleResultInfo{});
}

TEST(ActionRules, FindNothingInValuesThatAreNoCard) {
    // With four values to a rank counted from 0, 52 to 54 would pass for three of a kind, and 55
    // for the fourth. The repeated INT_MAX looks like a set too, and stepping beyond INT_MAX or
    // INT_MIN would overflow.
    const CardList strays = {kNoCard, -2, 52, 53, 54, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MIN};
    EXPECT_FALSE(RuleTakeCard::canTakeCard(55, strays, {}));
    EXPECT_FALSE(RuleTakeCard::canTakeCard(kNoCard, cards("As Ac"), {}));
    EXPECT_FALSE(RuleThrowCard::isValid(kNoCard, {}, strays));
    EXPECT_EQ(
        RuleGiveCard::suggestNonOverlapping(strays, {{0, melds("As Ac Ad | Js Qs Ks")}, {1, {{}, strays}}}),
        Gives{});
    EXPECT_EQ(RuleInstantWin::getResultAfterDeal(strays, {}), RuleResultInfo{});
}

TEST(GameRuleHelper, RecognisesAShownMeldInAnyOrder) {
    const MeldList shown = melds("5h 6h 7h | 4s 4c 4d");
    EXPECT_TRUE(GameRuleHelper::checkListQornAlreadyShowed(shown, cards("4d 4s 4c")));
    // Containing a shown meld is not enough; the cards must match it exactly, so an extra 4h or a
    // 4h in place of 4d fails.
    EXPECT_FALSE(GameRuleHelper::checkListQornAlreadyShowed(shown, cards("4s 4c 4d 4h")));
    EXPECT_FALSE(GameRuleHelper::checkListQornAlreadyShowed(shown, cards("4s 4c 4h")));
}

}  // namespace
}  // namespace quav::test
