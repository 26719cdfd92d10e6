/*
 * Sorts card lists by value, which means by rank and then by suit.
 */
#include "rules/RuleCard.h"

#include <algorithm>
#include <functional>

namespace quav {

void RuleCard::sortAsc(CardList& cards) {
    std::sort(cards.begin(), cards.end());
}

void RuleCard::sortDesc(CardList& cards) {
    std::sort(cards.begin(), cards.end(), std::greater<>());
}

}  // namespace quav
