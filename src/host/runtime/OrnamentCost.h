#pragma once

#include <algorithm>
#include <array>
#include <numeric>

namespace quav {

/// How often frames in which only ornaments move may come, from what such frames have cost the processor:
/// as often as keeps them within a small share of a core, up to the full rate, and never below a floor.
class OrnamentCost {
public:
    /// Of one core: with what the process does between such frames, a screen of ornaments stays within 3 %.
    static constexpr double kShare = 0.027;
    /// Seconds between frames at the lowest rate: a slow swing or bob still reads as motion at 10 a second.
    static constexpr double kLongestInterval = 1.0 / 10;

    /// Forgets what was measured, as when what moves changes.
    void restart() { _count = 0; }

    /// Processor seconds of the whole process across one such frame's step, draw and present.
    void note(double seconds) {
        _costs[_count % kFrames] = seconds;
        ++_count;
    }

    /// The seconds between such frames; the full rate's until one has been measured.
    double interval(double fullInterval) const {
        const int measured = std::min(_count, kFrames);
        if (measured == 0) {
            return fullInterval;
        }
        const double cost = std::accumulate(_costs.begin(), _costs.begin() + measured, 0.0) / measured;
        return std::clamp(cost / kShare, fullInterval, std::max(kLongestInterval, fullInterval));
    }

private:
    /// The mean of that many of the latest frames, which a change of cost has passed within half a second
    /// at the lowest rate.
    static constexpr int kFrames = 5;

    std::array<double, kFrames> _costs{};
    int _count = 0;
};

}  // namespace quav
