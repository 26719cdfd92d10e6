#pragma once

#include <utility>

#include "rules/CardValue.h"
#include "rules/VorlResultType.h"

namespace quav {

/// One arrangement of a player's cards into melds and leftovers.
struct RuleResultInfo {
    int type = static_cast<int>(VorlResultType::Normal);
    MeldList combinationCards;
    /// Set through `setTrashCards`, which keeps `score` in step.
    CardList trashCards;
    /// False when a taken card is left over.
    bool valid = true;
    /// The points of the leftovers.
    int score = 0;

    int getType() const { return type; }
    void setType(int value) { type = value; }
    VorlResultType getResultType() const { return static_cast<VorlResultType>(type); }
    void setType(VorlResultType value) { type = static_cast<int>(value); }

    MeldList getCombinationCards() const { return combinationCards; }
    void addCombinationCard(CardList meld) { combinationCards.push_back(std::move(meld)); }
    void addAllCombinationCards(const MeldList& melds);
    void setCombinationCards(MeldList melds) { combinationCards = std::move(melds); }

    CardList getTrashCards() const { return trashCards; }
    void setTrashCards(CardList cards);
    bool isNullOrEmptyTrashCards() const { return trashCards.empty(); }

    bool isValid() const { return valid; }
    void setValid(bool value) { valid = value; }
    int getScore() const { return score; }

    /// Negative when this arrangement is the better one: valid first, then fewer points, then lower
    /// leftovers. A tie on points leaves this arrangement's leftovers sorted, highest first.
    int compareTo(RuleResultInfo other);

    bool operator==(const RuleResultInfo&) const = default;
};

}  // namespace quav
