#pragma once

#include <map>
#include <vector>

namespace quav {

/// Free money that falls due again and again through the day, with growing amounts and waits.
class SvrHourlyBonus {
public:
    /// Builds the tables, which the other operations need.
    static void initHourlyBonus();

    /// Starts the wait for the next step, the first one on a new day, and returns it.
    static int toNextHourlyBonusReward();
    /// What the next claim pays. Starts the first wait if there has been none.
    static double getCurrentHourlyBonus();
    /// The epoch second from which it can be claimed.
    static double getCurrentHourlyBonusCountDown();
    /// 1 when the bonus was due and is now paid, else 0.
    static int applyClaimHourlyReward();

private:
    static std::map<int, std::vector<double>> _hourlyBonus;
    static std::vector<int> _hourlyNextTime;  ///< Minutes to wait before each step.
};

}  // namespace quav
