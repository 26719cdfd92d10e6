/*
 * Packs rank and suit into one number and takes them apart by division and remainder: card 22 is
 * rank 5, suit 2, worth 6 points.
 */
#pragma once

#include "rules/CardValue.h"

namespace quav {

/// The card encoding.
class RuleCard {
public:
    static constexpr int getRank(CardValue value) { return value / kSuitCount; }
    static constexpr int getSuit(CardValue value) { return value % kSuitCount; }
    static constexpr int getPoints(CardValue value) { return getRank(value) + 1; }
    static constexpr CardValue getIndex(int rank, int suit) { return rank * kSuitCount + suit; }

    static void sortAsc(CardList& cards);
    static void sortDesc(CardList& cards);
};

}  // namespace quav
