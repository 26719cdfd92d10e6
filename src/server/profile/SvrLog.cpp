/*
 * Adds up money by reason in two static maps until logEarnSpendMoney() sends the sums to Firebase,
 * spending first, and empties both.
 */
#include "server/profile/SvrLog.h"

#include "bridge/Firebase.h"

namespace quav {
namespace {

// A sum of zero is left out, as when two changes under one reason cancel out; so is an empty
// reason.
void report(const std::map<std::string, double>& totals, void (*log)(const std::string&, double)) {
    for (const auto& [reason, total] : totals) {
        if (!reason.empty() && total != 0) {
            log(reason, total);
        }
    }
}

}  // namespace

std::map<std::string, double> SvrLog::_mapEarnMoney;
std::map<std::string, double> SvrLog::_mapSpendMoney;

void SvrLog::addEarnMoney(const std::string& reason, double change) {
    _mapEarnMoney[reason] += change;
}

// Subtracting makes the sum positive: changes of -500 and -200 are reported as 700 spent.
void SvrLog::addSpendMoney(const std::string& reason, double change) {
    _mapSpendMoney[reason] -= change;
}

void SvrLog::logEarnSpendMoney() {
    report(_mapSpendMoney, Firebase::logSpendMoney);
    report(_mapEarnMoney, Firebase::logEarnMoney);
    reset();
}

void SvrLog::reset() {
    _mapEarnMoney.clear();
    _mapSpendMoney.clear();
}

}  // namespace quav
