/*
 * Formats an amount by first dropping its sign and fraction, then working in whole 64-bit numbers,
 * so that no floating-point error gets into the digits.
 */
#include "common/MoneyText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "common/Globals.h"
#include "common/Numbers.h"

namespace quav::GameUtils {
namespace {

constexpr std::int64_t kBillion = 1'000'000'000;
constexpr std::int64_t kSmallestShownOfBillion = 10'000;
constexpr double kFullTextLimit = 1e12;
constexpr const char* kGroupSeparator = s_strNum.back();

struct Unit {
    std::int64_t size;
    char letter;
};
// Largest first, because MoneyFormatShortCut takes the first unit that fits.
constexpr Unit kUnits[] = {{kBillion, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};

std::int64_t wholeMagnitude(double amount) {
    return truncateTo<std::int64_t>(std::abs(amount));
}

// The minus starts at -1: -0.5 has the whole part 0 and is shown without one.
std::string withSign(double amount, const std::string& prefix) {
    return amount <= -1 ? prefix + "-" : prefix;
}

std::string grouped(std::int64_t number) {
    std::string digits = std::to_string(number);
    // Goes from right to left, so an insertion doesn't move the places still to come. The index is
    // signed and can drop below zero to end the loop.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) {
        digits.insert(at, kGroupSeparator);
    }
    return digits;
}

std::string inBillions(std::int64_t number) {
    std::string decimals = fmt::format(",{:05}", number % kBillion / kSmallestShownOfBillion);
    // Cuts trailing zeros: a rest of 500,000,000 gives ",50000" and then ",5". For a rest of 0
    // nothing is found, npos + 1 is 0, and the comma goes too.
    decimals.erase(decimals.find_last_not_of(",0") + 1);
    return fmt::format("{}{} B", number / kBillion, decimals);
}

std::string inTenthsOf(Unit unit, std::int64_t number) {
    const std::int64_t tenth = unit.size / 10;
    // Rounds half up: 1,250 in K is 12 tenths with 50 left over, so 13 tenths, "1,3K".
    const std::int64_t tenths = number / tenth + (number % tenth * 2 >= tenth ? 1 : 0);
    const std::string decimal = tenths % 10 == 0 ? "" : fmt::format(",{}", tenths % 10);
    return grouped(tenths / 10) + decimal + unit.letter;
}

}  // namespace

std::string MoneyFormat(double amount, const std::string& prefix) {
    const std::int64_t number = wholeMagnitude(amount);
    return withSign(amount, prefix) + (amount >= kFullTextLimit ? inBillions(number) : grouped(number));
}

std::string MoneyFormatShortCut(double amount, const std::string& prefix) {
    const std::int64_t number = wholeMagnitude(amount);
    for (const Unit unit : kUnits) {
        if (number >= unit.size) {
            return withSign(amount, prefix) + inTenthsOf(unit, number);
        }
    }
    return withSign(amount, prefix) + grouped(number);
}

// NaN fails the comparison and gives 0.
double unifyMoneyValue(double amount) {
    return amount > 0 ? std::min(amount, kMaxMoney) : 0;
}

}  // namespace quav::GameUtils
