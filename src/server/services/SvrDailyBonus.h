#pragma once

namespace quav {

/// The seven-step ladder of bonuses for logging in on consecutive days.
class SvrDailyBonus {
public:
    static void resetLogInBonusCounter();
    /// Climbs one step, and stays on the last.
    static void toNextLogInBonusCounter();
    /// What the current step pays.
    static double getLogInBonusMoney();
};

}  // namespace quav
