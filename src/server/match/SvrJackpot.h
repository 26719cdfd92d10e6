#pragma once

#include <vector>

#include "common/Globals.h"

namespace quav {

/// Loads the terms of the jackpot place into `s_jackpotRequire`, and works out its fees.
class SvrJackpot {
public:
    static void initJackpot();
    /// Reloads the fee tables.
    static void getJackpotData();
    static const JackpotRequire& getJackpotRequire() { return s_jackpotRequire; }

    /// The fees for that balance, one for each bet on offer.
    static std::vector<double> getMoneyRange(int rule, double money);
    /// The position of the highest bet on offer that is not above `bet`, or -1.
    static int getBetIndex(int rule, double money, double bet);
    /// What each seat pays per match; the bet itself where the tables have no answer.
    static double getGiveJackpotMoney(int rule, double money, double bet);
};

}  // namespace quav
