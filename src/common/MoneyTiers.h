#pragma once

#include <map>
#include <vector>

namespace quav {

/// Money threshold -> the amounts that apply from there up to the next threshold.
using MoneyTiers = std::map<double, std::vector<double>>;
/// Rule -> place -> tiers. Holds the bets on offer, and likewise the jackpot fees that go with them.
using BetTable = std::map<int, std::map<int, MoneyTiers>>;

/// The tiers of that place; for a place that is not listed those of the first place, or none.
const MoneyTiers& tiersFor(const BetTable& table, int rule, int place);
/// The amounts of the highest of those tiers that `money` reaches, or none.
std::vector<double> amountsFor(const BetTable& table, int rule, int place, double money);

}  // namespace quav
