#pragma once

#include <cstdint>

namespace engine {

// The one random engine (mt19937) that the game shares: the same seed gives the same game.

void seedRandom(std::uint32_t seed);

/// The engine's next output.
std::uint32_t randomBits();

/// Uniform from `lowest` to `highest`, both included; `lowest` if the range is empty.
int randomInt(int lowest, int highest);

/// Uniform in [0, 1), from two outputs.
double randomFraction();

/// The shared engine in the form that std::shuffle and the standard distributions take.
struct SharedRandom {
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT32_MAX; }
    result_type operator()() const { return randomBits(); }
};

}  // namespace engine
