// A count-down's ticks on the clock's seconds, for as long as it goes on.

#include <gtest/gtest.h>

#include "support/engine/EngineTest.h"
#include "ui/widgets/SecondTicks.h"

namespace quav::test {
namespace {

using SecondTicksTest = engine::testing::EngineTest;

TEST_F(SecondTicksTest, TheTicksEndWhenOneSaysSoOrTheTimerIsStopped) {
    engine::Node* node = addToScene();
    int ticks = 0;
    // Returns false on the third tick, which must end the timer although the run lasts 5 s.
    tickOnTheSeconds(*node, "countDown", [&] { return ++ticks < 3; });
    run(5);
    EXPECT_EQ(ticks, 3);

    tickOnTheSeconds(*node, "countDown", [&] { return ++ticks < 100; });
    run(2.5);
    node->unschedule("countDown");
    const int before = ticks;
    run(3);
    EXPECT_EQ(ticks, before);
}

TEST_F(SecondTicksTest, ATickMayHandItsTimerToAnotherCountDown) {
    engine::Node* node = addToScene();
    int first = 0;
    int second = 0;
    tickOnTheSeconds(*node, "countDown", [&] {
        ++first;
        // The lambda goes on using its captures after removing its own timer, so a running tick
        // has to outlive that timer.
        node->unschedule("countDown");
        tickOnTheSeconds(*node, "countDown", [&] { return ++second < 100; });
        // Ends the old count-down only; the new one under the same name must go on.
        return false;
    });
    run(5.5);
    EXPECT_EQ(first, 1);
    // 5.5 s hold at least five whole seconds, and the first tick uses one.
    EXPECT_GE(second, 4);
}

}  // namespace
}  // namespace quav::test
