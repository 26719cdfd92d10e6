#pragma once

#include "rules/CardValue.h"
#include "server/match/GameMatchBundle.h"

namespace quav {

/// The luck of a match: the deal, and the multiplier of the user's winnings.
class SvrHelper {
public:
    /// A shuffled deck.
    static CardList initAllCardIndexes();
    /// Nine cards for each seat and a tenth for the last hand. `drawPile` becomes the rest.
    static std::vector<CardList> simpleVorlDealCard(int seats, CardList& drawPile);
    /// Deals for the seats of that place. The user's recent fortune has no say in the deal itself.
    static std::vector<CardList> checkDealCard(CityType city, bool gotBonusGold, int winStreak,
                                               int loseStreak, CardList& drawPile);

    /// Winnings are doubled or tripled, equally often, with the table's lucky bonus as their joint chance.
    /// The place's own bonuses play no part in these two.
    static std::vector<SvrMultiplyBonus> getMatchBonus(const std::vector<SvrMultiplyBonus>& cityBonuses,
                                                       float luckyBonus);
    static float getCityTotalMultiplyBonus(const std::vector<SvrMultiplyBonus>& cityBonuses,
                                           float luckyBonus);
    /// Picks an entry by its chance; the first one gets whatever chance the list leaves over.
    static SvrMultiplyBonus randomMultiplyBonus(const std::vector<SvrMultiplyBonus>& bonuses);
};

}  // namespace quav
