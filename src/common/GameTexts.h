#pragma once

#include <string>

// Names and labels that several screens show.

namespace quav::GameUtils {

std::string getGameName();
std::string getDeveloperName();
/// The name of the band of wealth that holds the amount, or "Unknown".
std::string getMoneyRangeName(double money);
/// The label of a win multiplier.
std::string getBonusRateText(double rate);

}  // namespace quav::GameUtils
