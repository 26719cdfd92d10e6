#pragma once

#include <cstdint>

namespace engine {

// The one random engine (mt19937) that the game shares: the same seed gives the same game.

void seedRandom(std::uint32_t seed);

/// Uniform from `lowest` to `highest`, both included; `lowest` if the range is empty.
int randomInt(int lowest, int highest);

/// Uniform in [0, 1), from two outputs.
double randomFraction();

}  // namespace engine
