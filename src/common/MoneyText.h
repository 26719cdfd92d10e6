#pragma once

#include <string>

// Money as the player reads it: "." groups thousands and "," marks the decimal.

namespace quav {

inline constexpr double kMaxMoney = 999'999'999'999'999;

namespace GameUtils {

/// "1.234.567"; from a million millions on, "1234,5 B".
std::string MoneyFormat(double amount, const std::string& prefix = {});
/// "1,2M", rounded to a tenth of K, M or B.
std::string MoneyFormatShortCut(double amount, const std::string& prefix = {});
/// Clamps to 0..kMaxMoney.
double unifyMoneyValue(double amount);

}  // namespace GameUtils
}  // namespace quav
