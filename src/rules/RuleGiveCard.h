#pragma once

#include <utility>

#include "rules/CardValue.h"

namespace quav {

/// One lay-off: cards attached to a meld that is already on the table.
struct RuleGiveCard {
    RuleGiveCard(int seat, int meldIndex, CardList laidOff)
        : position(seat), cards(std::move(laidOff)), combinationIndex(meldIndex) {}

    /// The seat that owns the meld.
    int position;
    /// In the order they were attached.
    CardList cards;
    /// The meld's place among that seat's melds.
    int combinationIndex;

    int getPosition() const { return position; }
    CardList getCards() const { return cards; }
    int getCombinationIndex() const { return combinationIndex; }

    bool operator==(const RuleGiveCard&) const = default;

    /// Every card that fits a meld, grouped by meld, sets before runs. A card may be in several records.
    static std::vector<RuleGiveCard> suggest(const CardList& hand, const MeldsBySeat& shown);
    /// Lay-offs that use no card twice, chosen greedily by points.
    static std::vector<RuleGiveCard> suggestNonOverlapping(const CardList& hand, const MeldsBySeat& shown);
};

}  // namespace quav
