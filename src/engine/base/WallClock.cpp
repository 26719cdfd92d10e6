/*
 * Reads the system clock, which can jump when the system time is set.
 */
#include "engine/base/WallClock.h"

#include <chrono>

namespace engine {

std::int64_t SystemClock::microsecondsSinceEpoch() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
