/*
 * Looks up a rule, then a place, then a money threshold; a miss at any stage gives an empty
 * result.
 */
#include "common/MoneyTiers.h"

namespace quav {
namespace {

constexpr int kFirstPlace = 1;

}  // namespace

const MoneyTiers& tiersFor(const BetTable& table, int rule, int place) {
    // Static, so that the returned reference outlives the call.
    static const MoneyTiers kNone;
    const auto places = table.find(rule);
    if (places == table.end()) {
        return kNone;
    }
    const auto tiers = places->second.find(places->second.contains(place) ? place : kFirstPlace);
    return tiers == places->second.end() ? kNone : tiers->second;
}

std::vector<double> amountsFor(const BetTable& table, int rule, int place, double money) {
    const MoneyTiers& tiers = tiersFor(table, rule, place);
    // Finds the first threshold above the money; the one before it applies. With 0, 1000 and 5000,
    // money of 1000 finds 5000 and takes 1000.
    const auto above = tiers.upper_bound(money);
    return above == tiers.begin() ? std::vector<double>() : std::prev(above)->second;
}

}  // namespace quav
