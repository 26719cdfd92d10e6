/*
 * Checks how a hand is split into melds and leftovers, from recognising one meld, through listing
 * the candidates, to choosing the arrangement with the fewest leftover points. Taken cards shape
 * the choice, since each must end up in a meld of its own for the result to be valid. Exact texts
 * pin the order of melds and cards as well as the score, and random hands compare the search with
 * a plainer procedure that must give identical results.
 */
#include <climits>

#include <gtest/gtest.h>

#include "rules/RuleCommon.h"
#include "support/game/CardText.h"
#include "support/game/RandomHands.h"

namespace quav::test {
namespace {

TEST(Meld, IsASetOrARunOfOneSuitWithoutWrapping) {
    for (const char* meld : {"5s 5d 5h", "Ks Kc Kd Kh", "7h 5h 6h", "Ac 2c 3c 4c", "Jd Qd Kd"}) {
        EXPECT_TRUE(RuleCommon::isCombination(cards(meld))) << meld;
    }
    // In turn these fail for being empty, too short, of mixed suits, broken by a gap, wrapped past
    // the king, and holding a duplicate. The ace counts as low only.
    for (const char* other : {"", "5s 5d", "5h 6h 7d", "5h 6h 8h", "Qh Kh Ah", "5h 6h 6h 7h"}) {
        EXPECT_FALSE(RuleCommon::isCombination(cards(other))) << other;
    }
}

TEST(Candidates, ComeSetsFirstAndLongestFirst) {
    const CardList hand = cards("6s 6c 6d 6h 5d 7d 8d");
    EXPECT_EQ(text(RuleCommon::getAllCombinationOverlap(hand, {})),
              "6h 6d 6c 6s | 6h 6d 6c | 6h 6d 6s | 6h 6c 6s | 6d 6c 6s | 8d 7d 6d 5d | 8d 7d 6d | 7d 6d 5d");
    // Candidates with two taken cards drop out: the four sixes hold 6h and 6s, and the long run
    // holds 8d and 5d. Those with one taken card stay in their former order.
    EXPECT_EQ(text(RuleCommon::getAllCombinationOverlap(hand, cards("6h 6s 8d 5d"))),
              "6h 6d 6c | 6d 6c 6s | 8d 7d 6d | 7d 6d 5d");
}

TEST(BestArrangement, OrdersMeldsAndLeftovers) {
    const struct {
        const char *hand, *taken, *melds, *leftovers;
        // The sum of the leftover ranks, with the ace as 1 and the king as 13: 2s Kh 3d gives 2 +
        // 13 + 3 = 18.
        int score;
        bool valid;
    } cases[] = {
        {"", "", "", "", 0, true},
        {"2s Kh", "", "", "2s Kh", 15, true},
        {"2s 5h Kh 6h 7h 3d", "", "7h 6h 5h", "2s Kh 3d", 18, true},
        // A later arrangement with the same points sorts the leftovers.
        {"6s 6c 6d 6h 5d 7d 10c As Qh", "", "7d 6d 5d | 6h 6c 6s", "Qh 10c As", 23, true},
        {"3c 4c 5c 6c 7c 8c 8d Kh", "", "8c 7c 6c 5c 4c 3c", "Kh 8d", 21, true},
        // The taken card forces the set and shortens the run.
        {"3c 4c 5c 6c 7c 8c 8d Kh", "8s", "7c 6c 5c 4c 3c | 8d 8c 8s", "Kh", 13, true},
        // Removing the set splits the long run, whose parts then come in a new order.
        {"10h 6h 4h 8h 5h 9h 8s 8d Jh 7h", "", "7h 6h 5h 4h | Jh 10h 9h | 8h 8d 8s", "", 0, true},
        {"5h 6h 7h", "Ks", "7h 6h 5h", "Ks", 13, false},
        {"5h", "6h 7h", "", "5h 6h 7h", 18, false},
    };
    // A result is not valid when a taken card stays left over, yet its melds, leftovers and score
    // are still filled in. In the last case 5h 6h 7h is no way out, because two of its cards were
    // taken.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.hand);
        const RuleResultInfo best = RuleCommon::getResultInfo(cards(expected.hand), cards(expected.taken));
        EXPECT_EQ(text(best.getCombinationCards()), expected.melds);
        EXPECT_EQ(text(best.getTrashCards()), expected.leftovers);
        EXPECT_EQ(best.getScore(), expected.score);
        EXPECT_EQ(best.isValid(), expected.valid);
    }
}

TEST(BestArrangement, ThatIsNotValidOffersNoMeldAndLeavesTheHand) {
    // Unlike getResultInfo, which reports the run and a leftover Ks for this input, these two
    // calls give no meld and return just the hand, without the taken card.
    EXPECT_EQ(text(RuleCommon::getCombinationCards(cards("5h 6h 7h"), cards("Ks"))), "");
    EXPECT_EQ(text(RuleCommon::getTrashCards(cards("5h 6h 7h"), cards("Ks"))), "5h 6h 7h");
}

TEST(BestArrangement, SearchAgreesWithThePlainProcedure) {
    RandomHands hands(1);
    for (int round = 0; round < 1500; ++round) {
        for (const CardList& all : {hands.any(), hands.dense(), hands.fromRanks(5 + round % 3)}) {
            for (int takenCount = 0; takenCount <= 3; ++takenCount) {
                // The taken cards come from the front and the hand from the rest, so no dealt card
                // is used twice. Odd rounds drop the last card to vary the hand size.
                const CardList taken(all.begin(), all.begin() + takenCount);
                const CardList hand(all.begin() + takenCount, all.end() - round % 2);
                ASSERT_EQ(RuleCommon::getResultInfo(hand, taken), RuleCommon::getResultInfoPlain(hand, taken))
                    << text(hand) << " with " << text(taken);
            }
        }
    }
}

TEST(BestArrangement, LeavesValuesThatAreNoCardOver) {
    const RuleResultInfo best = RuleCommon::getResultInfo({kNoCard, 0, 1, 2, 52, INT_MAX, INT_MIN}, {});
    EXPECT_EQ(text(best.combinationCards), "Ad Ac As");
    // Values 0, 1 and 2 are the three black and red aces As, Ac and Ad. The strays stay in the
    // order they were given.
    EXPECT_EQ(best.trashCards, (CardList{kNoCard, 52, INT_MAX, INT_MIN}));
}

}  // namespace
}  // namespace quav::test
