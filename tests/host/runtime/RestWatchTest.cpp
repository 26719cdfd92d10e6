/*
 * Moves a RestWatch through one made-up stretch of time and asks after each frame whether the loop
 * may rest. The steps share the clock and the watch, so each builds on those before it.
 */
#include <gtest/gtest.h>

#include "host/runtime/RestWatch.h"

namespace quav {
namespace {

using namespace std::chrono_literals;

TEST(RestWatch, RestsThroughACountDownButNotThroughMovementOrTouches) {
    RestWatch::Clock::time_point now;
    RestWatch watch(now);
    const auto restsAfter = [&](auto time, bool changed) {
        watch.noteFrame(now += time, changed);
        return watch.isResting(now);
    };
    EXPECT_FALSE(restsAfter(1s, false));
    EXPECT_TRUE(restsAfter(9s, false));

    EXPECT_FALSE(restsAfter(1s, true)) << "it may go on";
    EXPECT_TRUE(restsAfter(16ms, false)) << "it was a tick";

    // Two changed frames in a row, unlike the single one above.
    restsAfter(1s, true);
    restsAfter(16ms, true);
    EXPECT_FALSE(restsAfter(1s, false)) << "it was a movement";

    EXPECT_TRUE(restsAfter(9s, false));
    watch.notePlayer(now);
    EXPECT_FALSE(restsAfter(1s, false));
}

}  // namespace
}  // namespace quav
