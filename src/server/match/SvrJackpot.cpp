/*
 * Loads the jackpot terms and finds the fee that belongs to a bet. The link between the two is a
 * position: getBetIndex() finds where the bet stands in its row of `s_betRange`, and
 * getGiveJackpotMoney() reads the same position in the fee row of `s_jackpotRequire`. The two
 * tables therefore have to list their amounts in the same order.
 */
#include "server/match/SvrJackpot.h"

#include <cmath>

#include "bridge/RemoteConfig.h"
#include "server/profile/BetTable.h"
#include "server/profile/CityType.h"

namespace quav {
namespace {

constexpr int kJackpotPlace = static_cast<int>(CityType::Jackpot);
constexpr int kNoBet = -1;

}  // namespace

void SvrJackpot::initJackpot() {
    JackpotRequire& terms = s_jackpotRequire;
    // Each current value is passed as the default for its own setting.
    terms.enable = RemoteConfig::getBoolean("function_jackpot_enable", terms.enable);
    const double minimum =
        RemoteConfig::getDouble("function_jackpot_require_money_minimum", terms.requireMoneyMinimum);
    // An infinite or undefined minimum would spoil later comparisons with a balance, so the former
    // one stays.
    if (std::isfinite(minimum)) {
        terms.requireMoneyMinimum = minimum;
    }
    const int wins = RemoteConfig::getInteger("function_jackpot_consecutive", terms.consecutive);
    // A streak needs at least one win; zero or less leaves the former number in force.
    if (wins >= 1) {
        terms.consecutive = wins;
    }
    getJackpotData();
}

void SvrJackpot::getJackpotData() {
    s_jackpotRequire.tables = parseBetTable(
        RemoteConfig::getStringData("function_jackpot_require_data", "jackpot_require_data.json"));
}

std::vector<double> SvrJackpot::getMoneyRange(int rule, double money) {
    return amountsFor(s_jackpotRequire.tables, rule, kJackpotPlace, money);
}

// Starts at the tier with the highest threshold not above the balance, and moves to lower tiers
// while no bet fits. With thresholds 0 and 5,000, a balance of 5,000 starts in the second tier.
// For bets of 100, 200 and 500, a bet of 300 gives index 1. The scan runs from the end, so it
// finds the highest fitting bet only in an ascending row.
int SvrJackpot::getBetIndex(int rule, double money, double bet) {
    const MoneyTiers& tiers = tiersFor(s_betRange, rule, kJackpotPlace);
    for (auto tier = std::make_reverse_iterator(tiers.upper_bound(money)); tier != tiers.rend(); ++tier) {
        const std::vector<double>& bets = tier->second;
        for (int index = static_cast<int>(bets.size()) - 1; index >= 0; --index) {
            if (bets[index] <= bet) {
                return index;
            }
        }
    }
    return kNoBet;
}

// Falls back to the bet when no position is found or the fee row is too short for it. A fee of
// 2,500.7 becomes 2,500.
double SvrJackpot::getGiveJackpotMoney(int rule, double money, double bet) {
    const std::vector<double> fees = getMoneyRange(rule, money);
    const int index = getBetIndex(rule, money, bet);
    // The profile keeps no fractions, so the pot must not gather any.
    return index != kNoBet && index < std::ssize(fees) ? std::trunc(fees[index]) : bet;
}

}  // namespace quav
