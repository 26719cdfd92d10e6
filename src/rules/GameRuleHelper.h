#pragma once

#include "rules/CardValue.h"

namespace quav {

/// Small card functions for the screens.
class GameRuleHelper {
public:
    /// The points of the cards.
    static int calculatorListCard(const CardList& cards);
    /// Whether `shown` holds this meld, in any order of its cards.
    static bool checkListQornAlreadyShowed(const MeldList& shown, const CardList& meld);

    static void sortCards(CardList& cards);
    /// By suit, then by rank.
    static void sortCardsBySuit(CardList& cards);

    static CardFlags initListCardFlag() { return {}; }
    static RankCounts initListCardRank() { return {}; }
    static SuitCounts initListCardSuit() { return {}; }

    /// Every choice of `k` of the cards.
    static MeldList combinations(const CardList& group, int k);
    static void combinations(const CardList& group, int k, int start, CardList& scratch, MeldList& out);
};

}  // namespace quav
