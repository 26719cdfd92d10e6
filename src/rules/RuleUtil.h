#pragma once

#include "rules/RuleCard.h"

namespace quav {

/// Card lists as ordered collections.
class RuleUtil {
public:
    /// Removes the first occurrence, if there is one.
    static void removeCard(CardList& cards, CardValue card);
    static void removeAllCards(CardList& cards, const CardList& removed);
    /// A copy of `cards` after `removeAllCards`.
    static CardList without(CardList cards, const CardList& removed);
    static CardList cloneCards(const CardList& cards) { return cards; }
    static void sortCardByAsc(CardList& cards) { RuleCard::sortAsc(cards); }
    static void sortCardByDesc(CardList& cards) { RuleCard::sortDesc(cards); }
    static bool findCard(const CardList& cards, CardValue card);
    /// `first`, then the cards of `second` that are not there yet.
    static CardList mergeCards(const CardList& first, const CardList& second);
    /// The cards of all the melds, meld by meld.
    static CardList flatten(const MeldList& melds);
};

}  // namespace quav
