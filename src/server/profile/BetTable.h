#pragma once

#include <string>

#include "common/Globals.h"

namespace quav {

/// Reads `[{"rule": 0, "cities": [{"city": 1, "bet": [heading, [threshold, [amount...]]...]}]}]`, the form
/// of both the bets and the jackpot fees. A row that holds anything but sums of money is skipped.
BetTable parseBetTable(const std::string& json);

}  // namespace quav
