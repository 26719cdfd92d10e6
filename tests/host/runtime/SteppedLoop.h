#pragma once

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "host/runtime/LoopPace.h"
#include "support/engine/HeadlessEngine.h"

namespace quav::test {

/// The desktop's loop on a stepped clock, with frames that take no time: each steps the engine by the
/// seconds since the last, tells the pace what it did and what it cost, and waits as the pace says.
class SteppedLoop {
public:
    using Clock = LoopPace::Clock;
    using Seconds = LoopPace::Seconds;

    explicit SteppedLoop(engine::testing::HeadlessEngine& engine) : _engine(engine) {}

    /// Called after each step, with the seconds played.
    std::function<void(double)> afterStep = [](double) {};
    /// Processor seconds that each frame costs.
    double cost = 0;
    /// Seconds by which each wait that no event ends lasts too long, as on a busy machine.
    double lateBy = 0;

    /// One frame and the wait after it, which only a timer or a due frame ends; returns that wait, which is
    /// infinite, and passes no time, when only an event would end it.
    double frame() {
        const Clock::time_point began = now;
        const LoopPace::Wait wait = draw();
        if (wait.latest == Clock::time_point::max()) {
            return std::numeric_limits<double>::infinity();
        }
        now = wait.latest + after(lateBy);
        return Seconds(now - began).count();
    }

    /// Frames for that long, or until the screen is still and waits for an event; then the rest of that
    /// time passes without any. Returns the last wait.
    double play(double seconds) {
        double wait = 0;
        for (const Clock::time_point end = now + after(seconds); now < end;) {
            wait = frame();
            if (std::isinf(wait)) {
                now = end;
            }
        }
        return wait;
    }

    /// A frame, then an event that many seconds after it began, in the middle of the wait; the event ends
    /// it, and the time waited passes before the next frame, as on the desktop.
    void frameThenEvent(double seconds, const std::function<void()>& event) {
        const Clock::time_point began = now;
        const LoopPace::Wait wait = draw();
        ASSERT_LT(began + after(seconds), wait.latest) << "the frame is due before";
        now = std::max(began + after(seconds), wait.earliest);
        event();
        stepEngine();
    }

    double secondsPlayed() const { return Seconds(now - Clock::time_point()).count(); }

    Clock::time_point now;

private:
    static Clock::duration after(double seconds) {
        return std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
    }

    LoopPace::Wait draw() {
        stepEngine();
        engine::Engine& engine = engine::Engine::current();
        const bool worked = engine.takeWork();
        _pace.endFrame({.worked = worked, .ornaments = engine.takeOrnaments(), .processorSeconds = cost});
        return _pace.nextFrame(now, engine::testing::HeadlessEngine::kFrame, engine.secondsToNextChange());
    }

    void stepEngine() {
        _engine.step(_pace.beginFrame(now));
        afterStep(secondsPlayed());
    }

    engine::testing::HeadlessEngine& _engine;
    LoopPace _pace{now};
};

}  // namespace quav::test
