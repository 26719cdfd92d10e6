/*
 * Derives what a seat still owes, shows or scores from its card lists at the time of the call, so
 * code that moves cards has to keep only those lists right.
 */
#include "server/match/HandCard.h"

#include <limits>

#include "rules/RuleCommon.h"
#include "rules/RuleUtil.h"

namespace quav {
namespace {

constexpr int kThrowsPerMatch = 4;

}  // namespace

bool HandCard::addTakeCard(CardValue card) {
    takenCards.push_back(card);
    return true;
}

CardValue HandCard::getLastThrowCard() const {
    return thrownCards.empty() ? kNoCard : thrownCards.back();
}

CardList HandCard::getTakeCards() const {
    return RuleUtil::without(takenCards, getAllShowCards());
}

CardList HandCard::getAllShowCards() const {
    return RuleUtil::flatten(shownMelds);
}

int HandCard::getHandCardTotalPoint() const {
    // The largest int puts a seat without a meld above any real score.
    return hasShown() ? RuleCommon::getScore(hand) : std::numeric_limits<int>::max();
}

bool HandCard::hasThrownAll() const {
    return thrownCards.size() >= kThrowsPerMatch;
}

}  // namespace quav
