/*
 * Feeds hands written as text to the meld search and compares the melds and leftovers it returns,
 * also as text. The order of the melds and of the cards within them is part of what is expected.
 * The cases go from listing clashing melds, through choosing the best set of melds, to the rules
 * for a taken card.
 */
#include <gtest/gtest.h>

#include "cards/MeldSearch.h"
#include "support/game/CardText.h"

namespace quav::test {
namespace {

// The slash is kept when a side is empty, so " / " stands for no melds and nothing left over.
std::string describe(const CardInHand& found) {
    return text(found.melds) + " / " + text(found.leftovers);
}

TEST(MeldSearch, ListsOnlyTheClashingMeldsWhenAnyClash) {
    const OverlappingMelds apart = getQornOverlap(cards("9s 9c 9d As 2s 3s"));
    EXPECT_FALSE(apart.clash);
    EXPECT_EQ(text(apart.melds), "As 2s 3s | 9s 9c 9d");

    // The nines clash with nothing and are therefore missing from the list.
    const OverlappingMelds clashing = getQornOverlap(cards("As 2s 3s Ac Ad 9s 9c 9d"));
    EXPECT_TRUE(clashing.clash);
    EXPECT_EQ(text(clashing.melds), "As Ac Ad | As 2s 3s");
}

TEST(MeldSearch, QuickSearchLeavesTheFewestPoints) {
    const std::pair<const char*, const char*> cases[] = {
        {"", " / "},
        {"Qs Ks As", " / Qs Ks As"},
        {"6s 6c 6d 6h", "6s 6c 6d 6h / "},
        {"As 2s 3s Ac Ad", "As 2s 3s / Ac Ad"},
        {"Js Qs Ks Kc Kd", "Ks Kc Kd / Js Qs"},
        // Equal points: the first found wins, unless another has more runs.
        {"As Ac Ad 2s 3s 2c 2d", "As Ac Ad | 2s 2c 2d / 3s"},
        {"4s 5s 6s 5c 5d", "4s 5s 6s / 5c 5d"},
        // What the first meld leaves clashes again.
        {"As Ac Ad 2s 3s 7h 8h 9h 7c 7d", "As 2s 3s | 7h 8h 9h / Ac Ad 7c 7d"},
    };
    // For example, As 2s 3s leaves two aces, 2 points, while the three aces would leave 2 + 3 = 5.
    // With 4s 5s 6s 5c 5d both choices leave 10, and the run wins.
    for (const auto& [hand, expected] : cases) {
        EXPECT_EQ(describe(getQorn(cards(hand))), expected) << hand;
    }
}

TEST(MeldSearch, AHandGoesByTheRulesUnlessTheyAllowNoMeld) {
    // The taken card must be melded, though the set would leave less.
    EXPECT_EQ(describe(getQornOfHand(cards("Qs Ks Kc Kd"), cards("Js"))), "Ks Qs Js / Kc Kd");
    // The 9h fits no meld, so insisting on it would leave the hand without one; it is then treated
    // like any other card.
    EXPECT_EQ(describe(getQornOfHand(cards("4s 5s 6s Kd"), cards("9h"))), "4s 5s 6s / Kd 9h");
}

TEST(MeldSearch, OnlyPlainCardsAreLeftOverInASelection) {
    EXPECT_EQ(text(getQorn(cards("As Ac Ad 8d"), {}).leftovers), "8d");
    // The same 8d, passed as the second argument, turns up on neither side.
    EXPECT_EQ(describe(getQorn({}, cards("8d"))), " / ");
}

TEST(MeldSearch, FindsTheRunAndTheSetOfACard) {
    const CardList hand = cards("As 2s 3s Ac Ad 9h");
    EXPECT_EQ(text(getQornContainCard(hand, card("As"))), "As 2s 3s | As Ac Ad");
    EXPECT_EQ(text(getQornContainCard(hand, card("2s"))), "As 2s 3s");
    EXPECT_EQ(text(getQornContainCard(hand, card("9h"))), "");
}

}  // namespace
}  // namespace quav::test
