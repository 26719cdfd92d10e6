#pragma once

#include <chrono>
#include <utility>

namespace quav {

/// Tells when the screen is at rest, so that the loop may look at the game less often. Lone changes, such as
/// the ticks of a count-down, do not disturb it.
class RestWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit RestWatch(Clock::time_point now) : _lastStir(now) {}

    void notePlayer(Clock::time_point now) { _lastStir = now; }
    void noteFrame(Clock::time_point now, bool changed) {
        if (std::exchange(_changed, changed) && changed) {
            _lastStir = now;
        }
    }

    /// Never just after a change, which may be the beginning of a movement.
    bool isResting(Clock::time_point now) const { return !_changed && now - _lastStir > kCalm; }

private:
    /// Longer than the pauses within a match, so that each move begins on time.
    static constexpr std::chrono::seconds kCalm{4};

    Clock::time_point _lastStir;
    bool _changed = false;
};

}  // namespace quav
