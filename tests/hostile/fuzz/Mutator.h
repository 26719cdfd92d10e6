#pragma once

#include <string>
#include <string_view>

#include "support/game/Dice.h"

namespace quav::hostile {

/// Spoils several values among the entries at once. A tour is slow and random bytes are seldom JSON, so this
/// swaps whole numbers, texts, arrays and objects for awkward ones and leaves the rest readable.
std::string mutate(std::string_view entries, test::Dice& dice);

}  // namespace quav::hostile
