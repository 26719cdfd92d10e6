/*
 * All draws advance one generator, so their order matters as much as the seed.
 */
#include "engine/base/Random.h"

#include <limits>
#include <random>

namespace engine {
namespace {

std::mt19937 twister;

}  // namespace

void seedRandom(std::uint32_t seed) {
    twister.seed(seed);
}

int randomInt(int lowest, int highest) {
    // An empty range returns without advancing the generator.
    return highest < lowest ? lowest : std::uniform_int_distribution<int>(lowest, highest)(twister);
}

double randomFraction() {
    return std::generate_canonical<double, std::numeric_limits<double>::digits>(twister);
}

}  // namespace engine
