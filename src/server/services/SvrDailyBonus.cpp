/*
 * Keeps a single stored step and derives the bonus from it, 100'000 per step up to 700'000. Paying
 * and advancing are separate calls, so the amount must be read before the counter moves.
 */
#include "server/services/SvrDailyBonus.h"

#include <algorithm>

#include "common/SettingsCodec.h"

namespace quav {
namespace {

constexpr const char* kCounterKey = "log_in_bonus_counter";
constexpr int kFirstStep = 1;
constexpr int kLastStep = 7;
constexpr double kMoneyPerStep = 100'000;

int currentStep() {
    // A stored 9 counts as 7, and a negative value counts as 0, which pays nothing.
    return std::clamp(GameUtils::getIntegerForKeyUserDefault(kCounterKey, kFirstStep), 0, kLastStep);
}

}  // namespace

void SvrDailyBonus::resetLogInBonusCounter() {
    GameUtils::setIntegerForKeyUserDefault(kCounterKey, kFirstStep);
}

void SvrDailyBonus::toNextLogInBonusCounter() {
    GameUtils::setIntegerForKeyUserDefault(kCounterKey, std::min(currentStep() + 1, kLastStep));
}

double SvrDailyBonus::getLogInBonusMoney() {
    return currentStep() * kMoneyPerStep;
}

}  // namespace quav
