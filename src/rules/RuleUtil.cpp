/*
 * Edits, searches and joins card lists by plain linear search, keeping the order of the cards that
 * remain.
 */
#include "rules/RuleUtil.h"

#include <algorithm>

namespace quav {

void RuleUtil::removeCard(CardList& cards, CardValue card) {
    const auto found = std::find(cards.begin(), cards.end(), card);
    if (found != cards.end()) {
        cards.erase(found);
    }
}

void RuleUtil::removeAllCards(CardList& cards, const CardList& removed) {
    // A list removed from itself would be erased from while the loop below walks it, which
    // invalidates the iterators.
    if (&cards == &removed) {
        cards.clear();
        return;
    }
    for (const CardValue card : removed) {
        // Each entry takes out one occurrence: removing {5} from {5, 5, 7} leaves {5, 7}.
        removeCard(cards, card);
    }
}

CardList RuleUtil::without(CardList cards, const CardList& removed) {
    removeAllCards(cards, removed);
    return cards;
}

bool RuleUtil::findCard(const CardList& cards, CardValue card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

CardList RuleUtil::mergeCards(const CardList& first, const CardList& second) {
    CardList merged = first;
    for (const CardValue card : second) {
        // Searching the merged list also drops repeats within `second`, while repeats within
        // `first` stay.
        if (!findCard(merged, card)) {
            merged.push_back(card);
        }
    }
    return merged;
}

CardList RuleUtil::flatten(const MeldList& melds) {
    CardList cards;
    for (const CardList& meld : melds) {
        cards.insert(cards.end(), meld.begin(), meld.end());
    }
    return cards;
}

}  // namespace quav
