#pragma once

#include "rules/CardValue.h"
#include "rules/RuleResultInfo.h"

namespace quav {

/// Melds, and the best way to arrange a player's cards into them.
///
/// `hand` is what a player holds; `taken` are the discards taken and not yet shown. Every taken card must end
/// up in a meld, and no meld may hold two of them. The order of melds and of leftovers is part of every
/// answer.
class RuleCommon {
public:
    static int getScore(const CardList& cards);

    static bool isSameRank(const CardList& cards);
    static bool isStraight(const CardList& cards);
    static bool isStraightSuit(const CardList& cards);
    /// True for a meld: three or more cards of one rank, or a run of three or more in one suit.
    static bool isCombination(const CardList& cards);
    /// True when no two of the cards could share a meld of three.
    static bool isLinkedEmpty(const CardList& cards);

    /// These three ignore values that are no card.
    static RankCounts initListCardRank(const CardList& cards);
    static SuitCounts initListCardSuit(const CardList& cards);
    static CardFlags initListCardFlag(const CardList& cards);

    /// Every set among the cards: highest rank first, a four before its threes.
    static MeldList getAllSameRank(const CardList& cards);
    /// Every run among the cards: by suit and unbroken stretch, highest first, then longest first.
    static MeldList getAllStraightSameSuit(const CardList& cards);
    /// Appends to `out` each way of filling the last `k` places of `scratch` from `group[start..]`.
    static void combinations(const CardList& group, int k, int start, CardList& scratch, MeldList& out);
    /// The sets, then the runs, that hold at most one taken card.
    static MeldList getAllCombinationOverlap(const CardList& cards, const CardList& taken);

    /// Every arrangement that leaves no meld among its leftovers, once for each order of choosing its melds.
    static std::vector<RuleResultInfo> parseCardsLevel2(const CardList& cards, const CardList& taken);
    /// The definition of the best arrangement: the first of `parseCardsLevel2` that none beats.
    static RuleResultInfo getResultInfoPlain(const CardList& hand, const CardList& taken);
    /// The same answer as `getResultInfoPlain`, many times faster.
    static RuleResultInfo getResultInfo(const CardList& hand, const CardList& taken);

    /// The melds of the best arrangement; none when it is not valid.
    static MeldList getCombinationCards(const CardList& hand, const CardList& taken);
    /// The leftovers of the best arrangement; the whole hand when it is not valid.
    static CardList getTrashCards(const CardList& hand, const CardList& taken);
};

}  // namespace quav
