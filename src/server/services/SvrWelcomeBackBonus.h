#pragma once

#include <vector>

namespace quav {

/// Staying away for at least `days` earns `money`.
struct WelcomeBackBonus {
    int days = 0;
    double money = 0;
};

/// The remotely configured table of bonuses for coming back after some days.
class SvrWelcomeBackBonus {
public:
    static bool isWelcomeBackEnable();
    /// The bonus that is due, or zeros.
    static WelcomeBackBonus getWelcomeBackBonus(int level, double daysAway);
    /// All of the level's bonuses, whether or not they are switched on.
    static std::vector<WelcomeBackBonus> getWelcomeBackBonus(int level);
};

}  // namespace quav
