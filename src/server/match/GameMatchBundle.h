#pragma once

#include <vector>

#include "server/profile/CityType.h"
#include "server/services/ShopItems.h"

namespace quav {

/// The terms of every match at one table, fixed when the user sits down.
struct GameMatchBundle {
    CityType cityId = CityType::TwoSeats;
    TableType tableId = 0;
    /// A whole number, at least 1.
    double bet = 1;
    int userCount = 1;
    int botCount = 0;
    std::vector<SvrMultiplyBonus> multiplyBonuses = {};
    bool isJackpot = false;
    /// Per seat and match.
    double jackpotFee = 0;

    int seatCount() const { return userCount + botCount; }
};

}  // namespace quav
