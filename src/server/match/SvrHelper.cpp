/*
 * Deals the cards and draws the multiplier of the winnings. Cards are numbers from 0 to kDeckSize
 * - 1; they are taken from the end of the shuffled deck, and what is left goes back to the caller
 * as the draw pile. getMatchBonus() builds a list of chances in the form that
 * randomMultiplyBonus() draws from.
 */
#include "server/match/SvrHelper.h"

#include <numeric>

#include "common/Numbers.h"
#include "server/match/Shuffle.h"
#include "server/profile/SvrUserProfile.h"

namespace quav {
namespace {

constexpr int kShufflePasses = 10;

void dealOne(CardList& deck, CardList& hand) {
    hand.push_back(deck.back());
    deck.pop_back();
}

}  // namespace

CardList SvrHelper::initAllCardIndexes() {
    CardList deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    for (int pass = 0; pass < kShufflePasses; ++pass) {
        shuffleInPlace(deck);
    }
    return deck;
}

// The draw pile is replaced even when the seat count is refused: the caller then gets no hands and
// a whole deck. With four seats, 4 * 9 + 1 = 37 cards leave the deck.
std::vector<CardList> SvrHelper::simpleVorlDealCard(int seats, CardList& drawPile) {
    drawPile = initAllCardIndexes();
    // The upper limit leaves room for a full hand at each seat, so dealOne() cannot run the deck
    // empty. The lower one guarantees that hands.back() exists.
    if (seats < 1 || seats > kDeckSize / kFullHandSize) {
        return {};
    }
    std::vector<CardList> hands(seats);
    for (int round = 0; round < kHandSize; ++round) {
        for (CardList& hand : hands) {
            dealOne(drawPile, hand);
        }
    }
    dealOne(drawPile, hands.back());
    return hands;
}

std::vector<CardList> SvrHelper::checkDealCard(CityType city, bool /*gotBonusGold*/, int /*winStreak*/,
                                               int /*loseStreak*/, CardList& drawPile) {
    return simpleVorlDealCard(SvrUserProfile::getNumberPlayer(city), drawPile);
}

std::vector<SvrMultiplyBonus> SvrHelper::getMatchBonus(const std::vector<SvrMultiplyBonus>& /*cityBonuses*/,
                                                       float luckyBonus) {
    return {{.ratio = 1, .chance = 1 - luckyBonus},
            {.ratio = 2, .chance = luckyBonus / 2},
            {.ratio = 3, .chance = luckyBonus / 2}};
}

float SvrHelper::getCityTotalMultiplyBonus(const std::vector<SvrMultiplyBonus>& /*cityBonuses*/,
                                           float luckyBonus) {
    return luckyBonus;
}

// Lays the chances end to end as intervals and returns the entry whose interval holds the draw.
// With chances of 0.8, 0.1 and 0.1, a draw at 85% of the range gives the second entry. Both ends
// count, so a draw on a border goes to the earlier entry.
SvrMultiplyBonus SvrHelper::randomMultiplyBonus(const std::vector<SvrMultiplyBonus>& bonuses) {
    const double draw = GameUtils::randomDoubleInRange(0, kPercent);
    double low = 0;
    for (const SvrMultiplyBonus& bonus : bonuses) {
        const double high = low + bonus.chance * kPercent;
        if (draw >= low && draw <= high) {
            return bonus;
        }
        low = high;
    }
    // Reached when the chances add up to less than the draw, be it by rounding or by design. An
    // empty list leaves the winnings as they are.
    return bonuses.empty() ? SvrMultiplyBonus{.ratio = 1, .chance = 1} : bonuses.front();
}

}  // namespace quav
