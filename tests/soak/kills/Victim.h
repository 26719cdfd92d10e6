#pragma once

#include <chrono>
#include <functional>

namespace quav::soak {

/// For use inside runVictim: has the kernel send this process SIGKILL after that long, wherever it then is.
void lightFuse(std::chrono::nanoseconds delay);

/// Runs `life` in a process of its own, which must light its fuse. Waits until that has killed it, and
/// tells whether `life` had returned by then. Throws a Fault if the process ends in any other way.
bool runVictim(const std::function<void()>& life);

}  // namespace quav::soak
