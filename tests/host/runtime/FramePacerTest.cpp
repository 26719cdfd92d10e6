#include <gtest/gtest.h>

#include "host/runtime/FramePacer.h"

namespace quav {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

constexpr double kInterval = 1.0 / 60;

// The frames of ten seconds when each takes `work`, is shown at the display's next refresh (if it has a
// rate), and every sleep lasts a millisecond too long.
int framesInTenSeconds(Clock::duration work, int refreshRate) {
    const Clock::time_point start;
    FramePacer pacer(start);
    int frames = 0;
    for (Clock::time_point now = start; now < start + 10s; ++frames) {
        now += work;
        if (refreshRate > 0) {
            const Clock::duration period = Clock::duration(1s) / refreshRate;
            now += period - (now - start) % period;
        }
        if (const Clock::time_point due = pacer.nextFrame(now, kInterval); due > now) {
            now = due + 1ms;
        }
    }
    return frames;
}

TEST(FramePacerTest, KeepsSixtyFramesASecondOnAnyDisplay) {
    for (const int refreshRate : {0, 60, 75, 120, 144}) {
        EXPECT_NEAR(framesInTenSeconds(3ms, refreshRate), 600, 2) << refreshRate;
    }
    EXPECT_EQ(framesInTenSeconds(25ms, 0), 400);
}

TEST(FramePacerTest, AStoppedProcessIsNotMadeUpFor) {
    const Clock::time_point later = Clock::time_point() + 1h;
    FramePacer pacer({});
    EXPECT_EQ(pacer.beginFrame(later), 1);
    EXPECT_EQ(pacer.nextFrame(later, kInterval), later);
    EXPECT_GT(pacer.nextFrame(later + 1ms, kInterval), later + 16ms);
}

}  // namespace
}  // namespace quav
