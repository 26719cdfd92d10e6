/*
 * Picks at most one bonus per call: a welcome-back bonus goes before the daily one, and the
 * startup bonus is left for a user with no stored log-in. The choice rests on the days since the
 * stored log-in time, which may be overwritten only once the bonus is settled.
 */
#include "common/Calendar.h"
#include "common/SettingsCodec.h"
#include "server/profile/SvrLevel.h"
#include "server/profile/SvrUserProfile.h"
#include "server/services/SvrDailyBonus.h"
#include "server/services/SvrWelcomeBackBonus.h"

namespace quav {
namespace {

constexpr const char* kLastLogInKey = "last_login";
constexpr double kStartupBonus = 100'000;

bool hasNeverLoggedIn() {
    // A missing key reads as -1 here, which keeps it apart from a stored 0.
    constexpr double kAbsent = -1;
    return GameUtils::getDoubleForKeyUserDefault(kLastLogInKey, kAbsent) == kAbsent;
}

LogInBonus payDailyBonus() {
    const double amount = SvrDailyBonus::getLogInBonusMoney();
    SvrUserProfile::setMoney(MoneyReason::kDailyBonus, amount);
    // The counter moves between the two readings of the amount: at step 1 the user gets 100'000
    // now and is told 200'000 for next time. On the last step both are 700'000.
    SvrDailyBonus::toNextLogInBonusCounter();
    return {
        .kind = LogInBonusKind::Daily, .amount = amount, .nextAmount = SvrDailyBonus::getLogInBonusMoney()};
}

LogInBonus payLogInBonus(double now) {
    const double last = SvrUserProfile::getLastLogInTime();
    const double days = GameUtils::dayDiff(now, last);
    if (days > 1) {
        // A gap of more than one day breaks the streak. This happens before the welcome-back
        // check, so after such a bonus the next daily one still starts from step 1.
        SvrDailyBonus::resetLogInBonusCounter();
    }
    const WelcomeBackBonus welcome = SvrWelcomeBackBonus::getWelcomeBackBonus(SvrLevel::getLevel(), days);
    if (last != 0 && welcome.money > 0) {
        SvrUserProfile::setMoney(MoneyReason::kWelcomeBackBonus, welcome.money);
        return {.kind = LogInBonusKind::WelcomeBack, .amount = welcome.money, .daysAway = welcome.days};
    }
    if (last != 0 && days >= 1) {
        return payDailyBonus();
    }
    if (hasNeverLoggedIn()) {
        SvrUserProfile::setMoney(MoneyReason::kStartupBonus, kStartupBonus);
        return {.kind = LogInBonusKind::Startup, .amount = kStartupBonus};
    }
    return {};
}

}  // namespace

LogInBonus SvrUserProfile::getLogInBonus() {
    const double now = GameUtils::now();
    const LogInBonus bonus = payLogInBonus(now);
    // Recorded on each call, even when no bonus was paid. From then on, shouldShowDailyNews() no
    // longer sees the first visit of the day.
    GameUtils::setDoubleForKeyUserDefault(kLastLogInKey, now);
    return bonus;
}

double SvrUserProfile::getLastLogInTime() {
    return GameUtils::getDoubleForKeyUserDefault(kLastLogInKey);
}

}  // namespace quav
