#include <algorithm>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/base/TaskQueue.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Stage.h"
#include "host/runtime/AmbientPace.h"
#include "support/engine/BakedSheets.h"
#include "support/engine/EngineTest.h"

namespace quav {
namespace {

using namespace engine::actions;
using Clock = AmbientPace::Clock;
using Seconds = AmbientPace::Seconds;
using engine::testing::HeadlessEngine;

constexpr double kFrame = HeadlessEngine::kFrame;
constexpr double kSlow = AmbientPace::kInterval;

// The clock counts whole nanoseconds.
constexpr double kTick = 1e-8;

// The desktop's loop on a stepped clock, with frames that take no time: each steps the engine by the
// seconds since the last, and the next comes when the pace says.
class AmbientPaceTest : public engine::testing::EngineTest {
protected:
    AmbientPaceTest() { ornament->run(ambient(forever(rotateBy(2, 360)))); }

    // One frame; returns the wait before the next.
    double frame(bool touched = false) {
        step(pacer.beginFrame(now));
        pace.noteFrame(now, engine::Engine::current().takeWork() || touched);
        const Clock::time_point next =
            pace.nextFrame(pacer, now, kFrame, engine::Engine::current().secondsToNextTimer());
        const double wait = Seconds(next - now).count();
        now = next;
        return wait;
    }

    // Frames for that long; returns the last wait.
    double play(double seconds) {
        double wait = 0;
        for (const Clock::time_point end =
                 now + std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
             now < end;) {
            wait = frame();
        }
        return wait;
    }

    double secondsPlayed() const { return Seconds(now - Clock::time_point()).count(); }

    Clock::time_point now;
    FramePacer pacer{now};
    AmbientPace pace{now};
    engine::Handle<engine::Node> ornament = addToScene();
    engine::Handle<engine::Node> other = addToScene();
};

TEST_F(AmbientPaceTest, OrnamentsAloneAreDrawnLessOftenAndKeepTheirTime) {
    EXPECT_NEAR(play(0.25), kFrame, kTick);
    EXPECT_NEAR(play(0.5), kSlow, kTick);
    int frames = 0;
    for (const double end = secondsPlayed() + 10; secondsPlayed() < end; ++frames) {
        EXPECT_NEAR(frame(), kSlow, kTick);
    }
    EXPECT_NEAR(frames, 10 / kSlow, 1);
    // Half a turn a second from the first frame on, as at the full rate.
    const double lastFrame = secondsPlayed() - kSlow;
    EXPECT_NEAR(std::remainder(ornament->rotation() - 180 * lastFrame, 360), 0, 1e-2);
}

TEST_F(AmbientPaceTest, AnyOtherWorkBringsBackTheFullRateWithTheNextFrame) {
    const struct {
        const char* work;
        double seconds;
        std::function<void(engine::Node&)> start;
    } kCases[] = {
        // Longer than the calm, so that each frame of it must count.
        {"an action", 1, [](engine::Node& node) { node.run(fadeOut(1)); }},
        {"a delay", 1, [](engine::Node& node) { node.run(delay(1)); }},
        {"a touch", 0,
         [](engine::Node&) {
             engine::input().touchDown({1, 1});
         }},
        {"a task of another thread", 0,
         [](engine::Node&) { std::thread([] { engine::runOnEngineThread([] {}); }).join(); }},
        {"a message", 0, [](engine::Node&) { engine::noteWork(); }},
        {"sparks", 1,
         [](engine::Node& node) {
             node.addChild(engine::create<engine::ParticleSystem>("ui/particle/take.plist"));
         }},
        // Last, as the nodes leave with the old scene.
        {"a new scene", 1,
         [](engine::Node&) { engine::stage().showScene(engine::create<engine::Scene>(), 1); }},
    };
    engine::testing::loadBakedSheets();
    for (const auto& started : kCases) {
        SCOPED_TRACE(started.work);
        ASSERT_NEAR(play(2), kSlow, kTick);
        // By a timer, which the loop wakes for; the frame after comes at once.
        other->run(
            ambient(call([&] { other->scheduleOnce("start", 0.02f, [&] { started.start(*other); }); })));
        EXPECT_NEAR(frame(), 0.02, 1e-6);
        EXPECT_NEAR(frame(), kFrame, kTick);
        EXPECT_NEAR(play(started.seconds + 0.25), kFrame, kTick) << "for a while after it";
        engine::input().cancelTouch();
    }
}

TEST_F(AmbientPaceTest, ATouchBringsBackTheFullRateAtOnce) {
    ASSERT_NEAR(play(2), kSlow, kTick);
    // The loop wakes for the touch, in the middle of a wait.
    now -= std::chrono::milliseconds(30);
    EXPECT_NEAR(frame(true), kFrame, kTick);
    EXPECT_NEAR(play(0.45), kFrame, kTick);
    EXPECT_NEAR(play(0.1), kSlow, kTick);
}

TEST_F(AmbientPaceTest, TimersKeepTheirTimeWithoutHoldingTheFullRate) {
    std::vector<double> calls;
    other->scheduleEvery("tick", 0.33f, [&] { calls.push_back(secondsPlayed()); });
    play(1);
    int frames = 0;
    for (const double end = secondsPlayed() + 2; secondsPlayed() < end; ++frames) {
        frame();
    }
    EXPECT_LT(frames, 40 + 8);
    ASSERT_EQ(calls.size(), 9u);
    for (std::size_t call = 0; call < calls.size(); ++call) {
        // Once slow, the loop wakes for each; before, a frame comes that often anyway.
        const double due = 0.33f * static_cast<double>(call + 1);
        EXPECT_NEAR(calls[call], due, due > 0.6 ? 1e-5 : kFrame) << call;
    }
}

TEST_F(AmbientPaceTest, TimersNeverDriveTheLoopFasterThanTheFullRate) {
    const struct {
        const char* timers;
        std::function<void(engine::Node&)> schedule;
    } kCases[] = {
        {"one for every frame", [](engine::Node& node) { node.scheduleEvery("often", 0, [] {}); }},
        {"two out of step",
         [](engine::Node& node) {
             node.scheduleEvery("even", 0.02f, [] {});
             node.schedule("odd", {.delay = 0.01f, .interval = 0.02f}, [] {});
         }},
    };
    for (const auto& scheduled : kCases) {
        SCOPED_TRACE(scheduled.timers);
        ASSERT_NEAR(play(2), kSlow, kTick);
        scheduled.schedule(*other);
        double shortest = kSlow;
        for (int count = 0; count < 30; ++count) {
            shortest = std::min(shortest, frame());
        }
        EXPECT_NEAR(shortest, kFrame, kTick);
        for (const char* key : {"often", "even", "odd"}) {
            other->unschedule(key);
        }
    }
}

}  // namespace
}  // namespace quav
