#pragma once

#include <algorithm>
#include <chrono>

namespace quav {

/// Says when each frame is due, so that they keep their rate whether or not drawing waits for the display.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    /// The time before `now` does not count.
    explicit FramePacer(Clock::time_point now) : _lastFrame(now), _due(now) {}

    /// Begins a frame and returns the seconds since the last one. A gap longer than the wait planned after
    /// the last, by more than any frame takes, means that the process was stopped, and most of it is left
    /// out.
    double beginFrame(Clock::time_point now, double plannedWait = 0) {
        constexpr double kLongestFrame = 1;
        const Seconds elapsed = now - _lastFrame;
        _lastFrame = now;
        return std::min(elapsed.count(), plannedWait + kLongestFrame);
    }

    /// When the last frame began.
    Clock::time_point began() const { return _lastFrame; }
    /// For a frame that came when something happened rather than when it was due: the next is counted from
    /// when this one began.
    void countFromBegin() { _due = _lastFrame; }

    /// Counted from when this frame was due, so that oversleeping does not add up; but frames that were
    /// missed are not made up for, and a frame that came early, for a touch, counts from then.
    Clock::time_point nextFrame(Clock::time_point now, double interval) {
        const auto step = std::chrono::duration_cast<Clock::duration>(Seconds(interval));
        _due = std::max(now, std::min(_due + step, now + step));
        return _due;
    }

private:
    Clock::time_point _lastFrame;
    Clock::time_point _due;
};

}  // namespace quav
