#pragma once

#include <algorithm>
#include <chrono>

#include "host/runtime/FramePacer.h"

namespace quav {

/// Draws the ornaments less often while nothing else moves. Once the frames have done nothing but ambient
/// work for a while, they come at a lower rate; a frame that does anything else, or a touch, brings back the
/// full rate with the next one. Each step still gets the seconds that really passed, so no animation takes
/// longer, and a frame still comes when a timer is due, so that none is later than at the full rate.
class AmbientPace {
public:
    using Clock = FramePacer::Clock;
    using Seconds = FramePacer::Seconds;

    /// The time between frames at the lower rate. Each frame of the lobby's gift costs about 4.5 ms of the
    /// processor, so at 20 a second it took 9 % of a core, at 12 still 5.5; a slow swing or bob still reads
    /// as motion at 10.
    static constexpr double kInterval = 1.0 / 10;

    explicit AmbientPace(Clock::time_point now) : _lastWork(now) {}

    /// After each frame: whether it, or the input before it, did anything but ambient work.
    void noteFrame(Clock::time_point now, bool worked) {
        if (worked) {
            _lastWork = now;
        }
    }

    /// At the lower rate the loop waits for events between frames, so that a touch is answered at once.
    bool isSlow(Clock::time_point now) const { return now - _lastWork >= kCalm; }

    /// When the next frame is due, and the pacer with it. At the lower rate, a timer that is due sooner, that
    /// many seconds after the last frame began, brings the frame forward, though never closer to the last
    /// than at the full rate: timers that come every frame, or several out of step, would otherwise drive the
    /// loop faster than that, or without a pause.
    Clock::time_point nextFrame(FramePacer& pacer, Clock::time_point now, double fullInterval,
                                double secondsToTimer) const {
        if (!isSlow(now)) {
            return pacer.nextFrame(now, fullInterval);
        }
        const Clock::time_point due = pacer.nextFrame(now, std::max(kInterval, fullInterval));
        const double wait = std::max(secondsToTimer, fullInterval);
        if (wait >= Seconds(due - pacer.began()).count()) {
            return due;
        }
        return pacer.began() + std::chrono::duration_cast<Clock::duration>(Seconds(wait));
    }

private:
    /// A margin, so that a lull between the steps of a move keeps the full rate. Each of its frames costs
    /// as much as three slow ones.
    static constexpr std::chrono::milliseconds kCalm{500};

    Clock::time_point _lastWork;
};

}  // namespace quav
