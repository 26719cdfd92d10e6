#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/base/TaskQueue.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Stage.h"
#include "host/runtime/SteppedLoop.h"
#include "support/engine/BakedSheets.h"
#include "support/engine/EngineTest.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::testing::HeadlessEngine;

constexpr double kFrame = HeadlessEngine::kFrame;
constexpr double kSlow = OrnamentCost::kLongestInterval;
// What a frame of the lobby's gift costs under a software renderer: more than the share allows at 10.
constexpr double kCostly = 5e-3;

// The clock counts whole nanoseconds.
constexpr double kTick = 1e-8;

class LoopPaceTest : public engine::testing::EngineTest {
protected:
    // How many frames come in that long.
    int framesIn(double seconds) {
        int frames = 0;
        for (const double end = loop.secondsPlayed() + seconds; loop.secondsPlayed() < end; ++frames) {
            loop.frame();
        }
        return frames;
    }

    test::SteppedLoop loop{*this};
    engine::Handle<engine::Node> other = addToScene();
};

// With an ornament that never ends, whose frames cost what the renderer makes them.
class OrnamentPaceTest : public LoopPaceTest {
protected:
    OrnamentPaceTest() {
        ornament->run(ambient(forever(rotateBy(2, 360))));
        loop.cost = kCostly;
    }

    engine::Handle<engine::Node> ornament = addToScene();
};

TEST_F(OrnamentPaceTest, OrnamentsComeAsOftenAsTheirCostAllowsAndKeepTheirTime) {
    const struct {
        double cost;
        int framesASecond;
    } kCases[] = {{0, 60}, {0.3e-3, 60}, {0.5e-3, 54}, {1.8e-3, 15}, {kCostly, 10}, {50e-3, 10}};
    for (const auto& [cost, framesASecond] : kCases) {
        SCOPED_TRACE(cost);
        loop.cost = cost;
        loop.play(1);
        EXPECT_NEAR(framesIn(10), 10 * framesASecond, 8);
    }
    // Half a turn a second from the first frame on, as at the full rate.
    const double lastFrame = loop.secondsPlayed() - kSlow;
    EXPECT_NEAR(std::remainder(ornament->rotation() - 180 * lastFrame, 360), 0, 1e-2);
}

TEST_F(OrnamentPaceTest, AChangeOfCostIsFollowedWithinASecond) {
    for (const double cost : {0.3e-3, kCostly, 0.3e-3}) {
        SCOPED_TRACE(cost);
        loop.cost = cost;
        loop.play(1);
        EXPECT_NEAR(loop.frame(), cost == kCostly ? kSlow : kFrame, kTick);
    }
}

TEST_F(OrnamentPaceTest, WhatMovesIsMeasuredAfreshWhenItChanges) {
    ASSERT_NEAR(loop.play(2), kSlow, kTick);
    // Dearer frames of the old ornament are forgotten: the next comes at the cost of the new alone.
    ornament->stopAllActions();
    other->run(ambient(forever(rotateBy(1, 360))));
    loop.cost = 0.3e-3;
    loop.frame();
    EXPECT_NEAR(loop.frame(), kFrame, kTick);
}

TEST_F(OrnamentPaceTest, AnyOtherWorkBringsBackTheFullRateWithTheNextFrame) {
    const struct {
        const char* work;
        double seconds;
        std::function<void(engine::Node&)> start;
    } kCases[] = {
        {"an action", 1, [](engine::Node& node) { node.run(fadeOut(1)); }},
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
        ASSERT_NEAR(loop.play(2), kSlow, kTick);
        // By a timer, which the loop wakes for; the frame after comes at once.
        other->run(
            ambient(call([&] { other->scheduleOnce("start", 0.02f, [&] { started.start(*other); }); })));
        EXPECT_NEAR(loop.frame(), 0.02, 1e-6);
        EXPECT_NEAR(loop.frame(), kFrame, kTick);
        if (started.seconds > 0) {
            EXPECT_NEAR(loop.play(started.seconds - kFrame / 2), kFrame, kTick) << "while it lasts";
        }
        // Still, in the new scene.
        EXPECT_GE(loop.play(0.5), kSlow - kTick) << "once it is over";
        engine::input().cancelTouch();
    }
}

TEST_F(OrnamentPaceTest, ATouchEndsTheWaitAndBringsBackTheFullRate) {
    ASSERT_NEAR(loop.play(2), kSlow, kTick);
    const double touched = loop.secondsPlayed() + 0.07;
    loop.frameThenEvent(0.07, [] { engine::input().touchDown({1, 1}); });
    EXPECT_NEAR(loop.secondsPlayed(), touched, kTick);
    EXPECT_NEAR(loop.frame(), kFrame, kTick);
    EXPECT_NEAR(loop.play(0.1), kSlow, kTick);
    engine::input().cancelTouch();
}

TEST_F(OrnamentPaceTest, TimersKeepTheirTimeWithoutHoldingTheFullRate) {
    std::vector<double> calls;
    other->scheduleEvery("tick", 0.33f, [&] { calls.push_back(loop.secondsPlayed()); });
    EXPECT_LT(framesIn(3), 30 + 10);
    ASSERT_EQ(calls.size(), 9u);
    for (std::size_t call = 0; call < calls.size(); ++call) {
        EXPECT_NEAR(calls[call], 0.33f * static_cast<double>(call + 1), 1e-5) << call;
    }
}

TEST_F(OrnamentPaceTest, TimersNeverDriveTheLoopFasterThanTheFullRate) {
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
        ASSERT_NEAR(loop.play(2), kSlow, kTick);
        scheduled.schedule(*other);
        double shortest = kSlow;
        for (int count = 0; count < 30; ++count) {
            shortest = std::min(shortest, loop.frame());
        }
        EXPECT_NEAR(shortest, kFrame, kTick);
        for (const char* key : {"often", "even", "odd"}) {
            other->unschedule(key);
        }
    }
}

TEST_F(LoopPaceTest, AStillScreenWaitsForItsTimerAndTicksOnTime) {
    // Long enough for any rest to set in, and out of step with the frames before.
    constexpr float kFirstTick = 5.55f;
    std::vector<double> ticks;
    other->schedule("tick", {.delay = kFirstTick, .interval = 1},
                    [&] { ticks.push_back(loop.secondsPlayed()); });
    EXPECT_LE(framesIn(kFirstTick + 119.5), 2 + 120) << "a frame for each tick and no other";
    ASSERT_EQ(ticks.size(), 120u);
    for (std::size_t tick = 0; tick < ticks.size(); ++tick) {
        EXPECT_NEAR(ticks[tick], kFirstTick + static_cast<double>(tick), kFrame) << tick;
    }
}

// As a notice does: it fades in, stays for two seconds and fades out. While it stays, the loop draws only
// what else moves, and wakes for the fade-out, which begins on time.
TEST_F(LoopPaceTest, AnActionThatOnlyWaitsIsNoWork) {
    constexpr double kFade = 0.05;
    constexpr double kStay = 2;
    // Within the stay, past the fade-in and the full-rate frame after it.
    constexpr double kMargin = 0.2;
    const struct {
        const char* beside;
        std::function<void()> start;
        int mostFramesWhileItStays;
    } kCases[] = {
        {"nothing", [] {}, 0},
        {"an ornament",
         [&] {
             loop.cost = kCostly;
             addToScene()->run(ambient(forever(rotateBy(2, 360))));
         },
         static_cast<int>((kStay - 2 * kMargin) / kSlow) + 1},
    };
    for (const auto& [beside, start, mostFrames] : kCases) {
        SCOPED_TRACE(beside);
        start();
        loop.play(2);
        double began = 0;
        other->scheduleOnce("notice", 0.5f, [&] {
            began = loop.secondsPlayed();
            other->setOpacity(0);
            other->run(sequence(fadeIn(kFade), delay(kStay), fadeOut(kFade)));
        });
        int framesWhileItStays = 0;
        double fadingOut = 0;
        loop.afterStep = [&](double played) {
            const double since = played - began;
            if (began > 0 && since > kFade + kMargin && since < kFade + kStay - kMargin) {
                ++framesWhileItStays;
            }
            if (fadingOut == 0 && began > 0 && since > kStay / 2 && other->opacity() < engine::kOpaque) {
                fadingOut = since;
            }
        };
        loop.play(4);
        EXPECT_LE(framesWhileItStays, mostFrames);
        EXPECT_NEAR(fadingOut, kFade + kStay + kFrame, kFrame) << "the fade-out's first frame";
        EXPECT_EQ(other->opacity(), 0);
        loop.afterStep = [](double) {};
    }
}

// As a seat's dots do: an endless round of a wait and a step. The loop wakes for each step, on time, and
// draws little else while it waits.
TEST_F(LoopPaceTest, AnEndlessRoundOnlyWaitsBetweenItsSteps) {
    constexpr float kWait = 0.3f;
    std::vector<double> steps;
    other->run(forever(after(kWait, [&] { steps.push_back(loop.secondsPlayed()); })));
    const int frames = framesIn(3.1);
    ASSERT_EQ(steps.size(), 10u);
    for (std::size_t step = 0; step < steps.size(); ++step) {
        EXPECT_NEAR(steps[step], kWait * static_cast<double>(step + 1), kFrame / 2) << "step " << step;
    }
    // Each step's frame and the full-rate one after it, and two more for the start.
    EXPECT_LE(frames, 2 * 10 + 2);
}

// What an action does at its very start, before the wait that follows, comes with the next frame: the loop
// does not sleep through the wait first.
TEST_F(LoopPaceTest, WhatAnActionDoesBeforeItsFirstWaitComesWithTheNextFrame) {
    const struct {
        const char* shape;
        std::function<engine::Action*(std::function<void()>)> make;
    } kShapes[] = {
        {"a sequence", [](std::function<void()> done) { return sequence(call(std::move(done)), delay(2)); }},
        {"together", [](std::function<void()> done) { return together(call(std::move(done)), delay(2)); }},
        {"a repeat",
         [](std::function<void()> done) { return repeat(2, sequence(call(std::move(done)), delay(1))); }},
    };
    for (const auto& [shape, make] : kShapes) {
        SCOPED_TRACE(shape);
        loop.play(3);
        double started = 0;
        double done = 0;
        // A timer's call is no work by itself, so only the action can bring the next frame.
        other->scheduleOnce("start", 0.5f, [&, make = make] {
            started = loop.secondsPlayed();
            other->run(make([&] { done = done > 0 ? done : loop.secondsPlayed(); }));
        });
        loop.play(3);
        EXPECT_GT(done, started);
        EXPECT_LE(done - started, kFrame + kTick);
    }
}

TEST_F(LoopPaceTest, AmbientSparksAreOrnamentsWhileTheyAreSeen) {
    engine::testing::loadBakedSheets();
    auto* sparks = engine::create<engine::ParticleSystem>("ui/particle/twinkle.plist");
    sparks->setAmbient(true);
    other->addChild(sparks);
    loop.cost = kCostly;
    EXPECT_NEAR(loop.play(1), kSlow, kTick);
    other->setVisible(false);
    EXPECT_TRUE(std::isinf(loop.play(1))) << "hidden, they move nothing on screen";
}

// A message that the adapter of the simulated server hands on at its next update, as it does on the desktop.
class Courier : public engine::Node {
public:
    explicit Courier(std::function<void()> onDelivered) : _onDelivered(std::move(onDelivered)) {
        scheduleUpdate();
    }

    void send() {
        _sent = true;
        engine::noteWork();
    }

    void update(float) override {
        if (std::exchange(_sent, false)) {
            _onDelivered();
        }
    }

private:
    std::function<void()> _onDelivered;
    bool _sent = false;
};

TEST_F(LoopPaceTest, WhatStartsOnAStillScreenIsDrawnWithTheNextFullRateFrame) {
    double triggered = 0;
    double firstDrawn = 0;
    const auto fade = [&] {
        firstDrawn = 0;
        other->setOpacity(engine::kOpaque);
        other->run(fadeOut(0.4));
    };
    loop.afterStep = [&](double played) {
        if (other->opacity() < engine::kOpaque && firstDrawn == 0) {
            firstDrawn = played;
        }
    };
    double sent = 0;
    auto* courier = addToScene<Courier>([&] {
        EXPECT_NEAR(loop.secondsPlayed() - sent, kFrame, kTick) << "delivered with the next frame";
        triggered = loop.secondsPlayed();
        fade();
    });
    const struct {
        const char* trigger;
        std::function<void()> start;
    } kCases[] = {
        {"a timer",
         [&] {
             triggered = loop.secondsPlayed() + 3.3;
             other->scheduleOnce("start", 3.3f, fade);
         }},
        {"a message",
         [&] {
             other->scheduleOnce("send", 2.7f, [&] {
                 sent = loop.secondsPlayed();
                 courier->send();
             });
         }},
        {"a task",
         [&] {
             triggered = loop.secondsPlayed();
             fade();
         }},
    };
    for (const auto& started : kCases) {
        SCOPED_TRACE(started.trigger);
        // Long enough for any rest to set in; then a task of another thread, in the middle of a wait.
        loop.play(5);
        loop.frameThenEvent(1.9,
                            [&] { std::thread([&] { engine::runOnEngineThread(started.start); }).join(); });
        loop.play(4);
        EXPECT_GT(firstDrawn, triggered);
        EXPECT_LE(firstDrawn - triggered, kFrame + kTick);
    }
}

}  // namespace
}  // namespace quav
