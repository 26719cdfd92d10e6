/*
 * Runs a ladder of timed rewards from two in-memory tables and three stored values: the current
 * step, when it falls due and the day on which its wait began. A claim pays the stored step if its
 * time has come, then moves on and starts the next wait. initHourlyBonus() must run first, since
 * the lookups with at() throw std::out_of_range on an empty map.
 */
#include "server/services/SvrHourlyBonus.h"

#include <algorithm>
#include <cmath>

#include "common/Calendar.h"
#include "common/SettingsCodec.h"
#include "server/profile/SvrUserProfile.h"

namespace quav {
namespace {

constexpr const char* kStepKey = "hourly_index";
constexpr const char* kDueKey = "hourly_next_time";
constexpr const char* kDayKey = "hourly_start_time";
constexpr int kNotStarted = -1;
constexpr int kLadder = 0;

int storedStep() {
    return GameUtils::getIntegerForKeyUserDefault(kStepKey, kNotStarted);
}

// Any step that the table lacks counts as its last.
template <class T>
int withinTable(int step, const std::vector<T>& table) {
    // Negative steps also land on the last entry. The table must not be empty, or the result would
    // be -1.
    const int last = static_cast<int>(table.size()) - 1;
    return step < 0 || step > last ? last : step;
}

}  // namespace

std::map<int, std::vector<double>> SvrHourlyBonus::_hourlyBonus;
std::vector<int> SvrHourlyBonus::_hourlyNextTime;

void SvrHourlyBonus::initHourlyBonus() {
    _hourlyBonus = {{kLadder, {50'000, 50'000, 100'000, 100'000, 200'000, 200'000}}};
    _hourlyNextTime = {15, 15, 15, 15, 30, 30, 30, 30, 30, 30, 30, 30};
}

int SvrHourlyBonus::toNextHourlyBonusReward() {
    const double now = GameUtils::now();
    const auto today = static_cast<double>(GameUtils::getStartTimeOfDay(now));
    const std::vector<double>& amounts = _hourlyBonus.at(kLadder);
    const bool goesOn =
        storedStep() != kNotStarted && GameUtils::getDoubleForKeyUserDefault(kDayKey) == today;
    // Same day: step 0 leads to 1, and 5, the last amount, stays at 5. On a new day or a first
    // start it is 0. The six amounts bound the step, so the waits run from 15 minutes at step 0 to
    // 30 at step 5.
    const int step = goesOn ? withinTable(withinTable(storedStep(), amounts) + 1, amounts) : 0;
    const int minutes = _hourlyNextTime[withinTable(step, _hourlyNextTime)];

    GameUtils::setIntegerForKeyUserDefault(kStepKey, step);
    GameUtils::setDoubleForKeyUserDefault(kDueKey, now + minutes * kSecondsPerMinute);
    GameUtils::setDoubleForKeyUserDefault(kDayKey, today);
    return step;
}

double SvrHourlyBonus::getCurrentHourlyBonus() {
    const std::vector<double>& amounts = _hourlyBonus.at(kLadder);
    // The stored step is not checked against the day, so a reward left from yesterday still pays
    // its own amount; the ladder restarts only with the next wait.
    const int step = storedStep() == kNotStarted ? toNextHourlyBonusReward() : storedStep();
    return amounts[withinTable(step, amounts)];
}

double SvrHourlyBonus::getCurrentHourlyBonusCountDown() {
    return std::max(0.0, std::trunc(GameUtils::getDoubleForKeyUserDefault(kDueKey)));
}

int SvrHourlyBonus::applyClaimHourlyReward() {
    if (getCurrentHourlyBonusCountDown() > GameUtils::now()) {
        return 0;
    }
    // Pay before moving on: toNextHourlyBonusReward() overwrites the step that sets the amount.
    SvrUserProfile::setMoney(MoneyReason::kClaimHourlyReward, getCurrentHourlyBonus());
    toNextHourlyBonusReward();
    return 1;
}

}  // namespace quav
