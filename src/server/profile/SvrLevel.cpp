#include "server/profile/SvrLevel.h"

#include <algorithm>
#include <cmath>

#include "common/Globals.h"
#include "common/Numbers.h"
#include "common/SettingsCodec.h"

namespace quav {
namespace {

constexpr const char* kLevelKey = "user_level";
constexpr const char* kExperienceKey = "user_levelexp";
constexpr double kNoLevel = -1;
constexpr int kLevelsAhead = 100;
constexpr double kExperiencePerWin = 10;
constexpr double kExperiencePerLoss = 2;

// A level costs 3 * level + 30. The rounding to single precision after each operation is part of the curve.
int totalFor(int level, int totalBelow) {
    const volatile float growth =
        static_cast<float>(10 * level) * 0.3f;  // volatile: never a fused multiply-add
    return static_cast<int>(std::floor(growth + static_cast<float>(totalBelow + 30)));
}

// Spends the experience on as many levels as it buys, stores the outcome and returns the level.
int climb(int level, int experience) {
    while (level < SvrLevel::kMaxLevel && experience >= SvrLevel::getLevelExp(level + 1).step) {
        experience -= SvrLevel::getLevelExp(++level).step;
    }
    GameUtils::setDoubleForKeyUserDefault(kLevelKey, level);
    GameUtils::setDoubleForKeyUserDefault(kExperienceKey,
                                          std::clamp(experience, 0, SvrLevel::getLevelExp(level + 1).step));
    return level;
}

}  // namespace

std::vector<LevelExp> SvrLevel::_levelExp(2);

int SvrLevel::getLevel() {
    const double stored = GameUtils::getDoubleForKeyUserDefault(kLevelKey, kNoLevel);
    if (stored == kNoLevel) {
        return climb(1, truncateTo<int>(kExperiencePerWin * s_winNumber + kExperiencePerLoss * s_loseNumber));
    }
    return std::clamp(truncateTo<int>(stored), 0, kMaxLevel);
}

int SvrLevel::getLevelExp() {
    return std::max(truncateTo<int>(GameUtils::getDoubleForKeyUserDefault(kExperienceKey)), 0);
}

int SvrLevel::getNextLevelExp() {
    return getLevelExp(getLevel() + 1).step;
}

LevelExp SvrLevel::getLevelExp(int level) {
    const int wanted = std::clamp(level, 0, kMaxLevel + 1);
    for (int next = static_cast<int>(_levelExp.size()); next <= wanted; ++next) {
        const int below = _levelExp.back().total;
        const int total = totalFor(next, below);
        _levelExp.push_back({total, total - below});
    }
    return _levelExp[wanted];
}

void SvrLevel::addLevelExp(int experience) {
    // First, because deriving a missing level also stores the experience.
    const int level = getLevel();
    climb(level, saturatingAdd(getLevelExp(), experience));
}

void SvrLevel::initLevelExp() {
    getLevelExp(getLevel() + kLevelsAhead);
}

}  // namespace quav
