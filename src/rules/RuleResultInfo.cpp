/*
 * Fills an arrangement and ranks two of them, by validity, then score, then leftovers.
 */
#include "rules/RuleResultInfo.h"

#include <algorithm>

#include "rules/RuleCard.h"
#include "rules/RuleCommon.h"

namespace quav {

void RuleResultInfo::addAllCombinationCards(const MeldList& melds) {
    combinationCards.insert(combinationCards.end(), melds.begin(), melds.end());
}

void RuleResultInfo::setTrashCards(CardList cards) {
    trashCards = std::move(cards);
    score = RuleCommon::getScore(trashCards);
}

int RuleResultInfo::compareTo(RuleResultInfo other) {
    if (valid != other.valid) {
        return valid ? -1 : 1;
    }
    if (score != other.score) {
        return score < other.score ? -1 : 1;
    }
    // Both lists must be in the same order, since the first pair that differs decides.
    RuleCard::sortDesc(trashCards);
    RuleCard::sortDesc(other.trashCards);
    const auto [mine, theirs] =
        std::mismatch(trashCards.begin(), trashCards.end(), other.trashCards.begin(), other.trashCards.end());
    // When one list runs out first, or both match throughout, the arrangements count as equal,
    // even if their lengths differ.
    if (mine == trashCards.end() || theirs == other.trashCards.end()) {
        return 0;
    }
    return *mine < *theirs ? -1 : 1;
}

}  // namespace quav
