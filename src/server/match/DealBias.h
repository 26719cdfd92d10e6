#pragma once

#include <vector>

#include "rules/CardValue.h"
#include "server/profile/CityType.h"

namespace quav {

/// Goes easy on a new or unlucky user, and hard on one who keeps winning.
struct DealBias {
    /// The record of the user about to be dealt a hand at that place.
    static DealBias atCity(CityType city);

    bool isFirstCity = true;
    float winPercent = 0;
    int winStreak = 0;
    int loseStreak = 0;
    int matchesHere = 0;
    int matchesInAll = 0;

    /// The chance that the computer players play at the hard level; may exceed 1.
    float hardPlayChance() const;
    /// The chance that a deal which leaves the user without a meld is thrown back; may exceed 1.
    float secondDealChance() const;

    bool drawHardPlay() const;
    bool drawDealAgain(const std::vector<CardList>& handsBySlot) const;
};

}  // namespace quav
