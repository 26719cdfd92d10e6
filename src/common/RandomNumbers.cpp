/*
 * Passes on draws from the engine's generator, scaled for doubles.
 */
#include "common/RandomNumbers.h"

#include "engine/base/Random.h"

namespace quav::GameUtils {

int randomIntInRange(int low, int high) {
    return engine::randomInt(low, high);
}

// A fraction of 0.25 in 10..20 gives 12.5.
double randomDoubleInRange(double low, double high) {
    return low + (high - low) * engine::randomFraction();
}

}  // namespace quav::GameUtils
