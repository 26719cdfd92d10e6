#pragma once

#include <vector>

namespace quav {

/// One point of the experience curve.
struct LevelExp {
    int total = 0;  ///< Experience needed to reach the level from nothing.
    int step = 0;   ///< The same from the level below.
};

/// The user's stored level and experience, and the curve that links them.
class SvrLevel {
public:
    /// Where the curve ends, a little before its totals would outgrow an int.
    static constexpr int kMaxLevel = 36'000;

    /// A profile without a level first gets the one that its wins and losses have earned.
    static int getLevel();
    /// The experience gathered inside the current level.
    static int getLevelExp();
    /// What the current level needs in all.
    static int getNextLevelExp();
    static LevelExp getLevelExp(int level);

    static void addLevelExp(int experience);
    /// Computes the curve well beyond the current level.
    static void initLevelExp();

private:
    static std::vector<LevelExp> _levelExp;  ///< By level, as far as it has been asked for.
};

}  // namespace quav
