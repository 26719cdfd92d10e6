/*
 * Works out how far a match leans for or against the user. The record taken by atCity feeds two
 * chances, one that the computer players play hard and one that a poor deal is thrown back. The
 * draw methods turn these into yes or no with a random number from 0 to 1, so a chance above 1
 * needs no capping.
 */
#include "server/match/DealBias.h"

#include <algorithm>
#include <array>

#include "channel/Slot.h"
#include "common/Numbers.h"
#include "common/RandomNumbers.h"
#include "rules/RuleInstantWin.h"
#include "rules/RuleShowCard.h"
#include "server/dispatch/ServerOffline.h"
#include "server/profile/SvrUserProfile.h"
#include "server/services/SvrRating.h"

namespace quav {
namespace {

// Up to this many matches in all, no computer player is dealt a strong hand.
constexpr int kBeginnerMatches = 20;
// The help for a new user, or one new to a place, fades out over this many matches.
constexpr int kLearningMatches = 50;
constexpr float kNewCityHelp = 0.5f;
constexpr int kLongLoseStreak = 5;
constexpr float kLoseStreakHelp = 0.5f;

constexpr float kStrongWinPercent = 50;
constexpr int kMatchesPerHardTier = 50;
// By the matches played at the place: from 50, from 100, ...
constexpr std::array kHardChances{0.55f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
constexpr double kWinStreakForCertainHardPlay = 10;

// Falls from 1 to 0 as the user learns.
float inexperience(int matches) {
    // 0 matches give 1, 25 give 0.5, and 50 or more give 0.
    return 1 - static_cast<float>(std::min(matches, kLearningMatches)) / kLearningMatches;
}

bool happensWith(float chance) {
    return chance >= static_cast<float>(GameUtils::randomDoubleInRange(0, 1));
}

// Strong means an instant win, or more than one meld ready to show.
bool isStrongHand(const CardList& hand) {
    return isInstantWin(RuleInstantWin::getResultAfterDeal(hand, {}).getResultType()) ||
           RuleShowCard::suggest(hand, {}).size() > 1;
}

}  // namespace

DealBias DealBias::atCity(CityType city) {
    return {.isFirstCity = city == CityType::TwoSeats,
            .winPercent = static_cast<float>(SvrRating::getConditionValue("wr")),
            .winStreak = truncateTo<int>(SvrRating::getConditionValue("ws")),
            .loseStreak = ServerOffline::_consecutiveLose,
            .matchesHere = SvrUserProfile::getMatchCount(city),
            .matchesInAll = SvrUserProfile::getTotalMatchCount()};
}

float DealBias::hardPlayChance() const {
    if (winPercent < kStrongWinPercent || matchesHere < kMatchesPerHardTier) {
        return 0;
    }
    // The test above guarantees at least 50 matches, so the index cannot fall below 0. 120 matches
    // give 120 / 50 = 2, hence index 1 and 0.6; from 300 on the last entry is used.
    const int tier = std::min<int>(matchesHere / kMatchesPerHardTier, kHardChances.size()) - 1;
    // Ten wins in a row add a full 1. At 0.6, a streak of 4 already brings the chance to 1.
    return kHardChances[tier] + static_cast<float>(winStreak / kWinStreakForCertainHardPlay);
}

float DealBias::secondDealChance() const {
    const float cityHelp = isFirstCity ? 0 : inexperience(matchesHere) * kNewCityHelp;
    // After 10 matches in all, played at a place other than the first, this gives 0.8 + 0.4 = 1.2.
    if (matchesInAll <= kLearningMatches) {
        return inexperience(matchesInAll) + cityHelp;
    }
    // Past the learning matches, help depends on a losing streak: 5 losses and 25 matches here
    // give 0.25 + 0.5 = 0.75, while a shorter streak gives 0 even at a new place.
    return loseStreak >= kLongLoseStreak ? cityHelp + kLoseStreakHelp : 0;
}

bool DealBias::drawHardPlay() const {
    const float chance = hardPlayChance();
    // The comparison in happensWith is inclusive, so a random 0 would pass a chance of 0. Testing
    // for zero first rules that out.
    return chance > 0 && happensWith(chance);
}

bool DealBias::drawDealAgain(const std::vector<CardList>& handsBySlot) const {
    // The first hand is left out of the search. The list must hold at least that one, or begin() +
    // 1 would pass its end.
    if (matchesInAll <= kBeginnerMatches &&
        std::any_of(handsBySlot.begin() + 1, handsBySlot.end(), isStrongHand)) {
        return true;
    }
    return happensWith(secondDealChance()) && RuleShowCard::suggest(handsBySlot[kUserSlot], {}).empty();
}

}  // namespace quav
