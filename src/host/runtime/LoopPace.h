#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "host/runtime/FramePacer.h"
#include "host/runtime/OrnamentCost.h"

namespace quav {

/// What the loop learns from a frame once it has been drawn.
struct FrameReport {
    /// A touch, or what `Engine::takeWork` says.
    bool worked = false;
    /// What `Engine::takeOrnaments` says.
    int ornaments = 0;
    /// Of the whole process across the frame's step, draw and present, and of the loop's thread in waking
    /// for it.
    double processorSeconds = 0;
};

/// The one rule for when the loop's next frame comes. After a frame that did any work, at the full rate;
/// after one in which only ornaments moved, as often as their measured cost allows; after a still one, not
/// until something happens. In every case a timer that is due sooner brings the frame forward, so that it
/// fires on time, and a touch or a task ends the wait; but no frame comes closer to the last than at the
/// full rate. Each step still gets the seconds that really passed, so no animation takes longer.
class LoopPace {
public:
    using Clock = FramePacer::Clock;
    using Seconds = FramePacer::Seconds;

    /// The loop sleeps until `earliest`, then waits for events until `latest`: `Clock::time_point::max()`
    /// when only an event brings the next frame.
    struct Wait {
        Clock::time_point earliest;
        Clock::time_point latest;
    };

    explicit LoopPace(Clock::time_point now) : _pacer(now) {}

    /// Begins a frame, and returns the seconds to step.
    double beginFrame(Clock::time_point now) {
        const double seconds = _pacer.beginFrame(now, std::exchange(_plannedWait, 0));
        if (_motion != Motion::Work) {
            // It came when something happened, not when a rate had it due.
            _pacer.countFromBegin();
        }
        return seconds;
    }

    void endFrame(const FrameReport& frame) {
        _motion = frame.worked ? Motion::Work : frame.ornaments > 0 ? Motion::Ornaments : Motion::Nothing;
        if (_motion != Motion::Ornaments || frame.ornaments != _ornaments) {
            _cost.restart();
        }
        if (_motion == Motion::Ornaments) {
            _cost.note(frame.processorSeconds);
        }
        _ornaments = frame.ornaments;
    }

    /// After `endFrame`. The seconds to the next timer or the end of a wait count from when the frame
    /// began, as the engine's do.
    Wait nextFrame(Clock::time_point now, double fullInterval, double secondsToChange) {
        if (_motion == Motion::Work) {
            const Clock::time_point due = _pacer.nextFrame(now, fullInterval);
            return {due, due};
        }
        const Clock::time_point timer = std::isfinite(secondsToChange)
                                            ? afterBegin(std::max(secondsToChange, fullInterval))
                                            : Clock::time_point::max();
        Clock::time_point latest = timer;
        if (_motion == Motion::Ornaments) {
            // An ornament's frame waits for a timer that is due less than a full-rate frame after it, which
            // then fires on time and draws it.
            const Clock::time_point paced = afterBegin(_cost.interval(fullInterval));
            latest = timer - paced < lasting(fullInterval) ? timer : paced;
        }
        if (latest != Clock::time_point::max()) {
            // A long wait for a timer counts in full, so that the timer fires; one for an event does not
            // matter, as nothing moves meanwhile.
            _plannedWait = Seconds(latest - _pacer.began()).count();
        }
        return {std::min(afterBegin(fullInterval), latest), latest};
    }

private:
    enum class Motion { Work, Ornaments, Nothing };

    static Clock::duration lasting(double seconds) {
        return std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
    }
    Clock::time_point afterBegin(double seconds) const { return _pacer.began() + lasting(seconds); }

    FramePacer _pacer;
    OrnamentCost _cost;
    Motion _motion = Motion::Work;
    /// How many moved in the last frame; a change means that what moves has changed, and costs anew.
    int _ornaments = 0;
    /// Seconds from the beginning of the last frame to the next, as planned.
    double _plannedWait = 0;
};

}  // namespace quav
