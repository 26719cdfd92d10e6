#pragma once

#include "rules/RuleGiveCard.h"

namespace quav {

/// What a computer player knows of one seat. A seat that does not exist is left empty.
struct SeatGroup {
    CardList hand = {};
    /// Taken and not yet shown.
    CardList taken = {};
    CardList laidOff = {};
    CardList shown = {};
    CardList thrown = {};
    bool isUser = false;
};

/// The moves of a computer player. At the hard level it avoids throwing what the user could take.
class BotHelper {
public:
    static constexpr int kLevelNormal = 0;
    static constexpr int kLevelHard = 1;

    /// The offered card to take it, `kNoCard` to draw.
    static CardValue getDrawOrTakeCard(int level, CardValue offered, const CardList& pile,
                                       const SeatGroup& previous, const SeatGroup& own, const SeatGroup& next,
                                       const SeatGroup& other);
    /// `kNoCard` when every card lies in a meld.
    static CardValue getThrowCard(int level, const CardList& pile, const SeatGroup& previous,
                                  const SeatGroup& own, const SeatGroup& next, const SeatGroup& other,
                                  const MeldsBySeat& shown);
    static MeldList getShowCard(int level, const CardList& pile, const SeatGroup& previous,
                                const SeatGroup& own, const SeatGroup& next, const SeatGroup& other);
    static std::vector<RuleGiveCard> getGiveCard(int level, const CardList& hand, const MeldsBySeat& shown);
};

}  // namespace quav
