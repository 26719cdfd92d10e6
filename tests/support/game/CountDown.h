#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/Calendar.h"
#include "engine/Engine.h"
#include "support/engine/HeadlessEngine.h"

namespace quav::test {

/// "HH:MM:SS" in seconds.
inline int secondsIn(const std::string& time) {
    return std::stoi(time.substr(0, 2)) * kSecondsPerHour + std::stoi(time.substr(3, 2)) * kSecondsPerMinute +
           std::stoi(time.substr(6, 2));
}

/// Three minutes of uneven frames, in which a count-down's label shows each second once, in order, as the
/// clock's second begins. Returns how many of the frames did work.
inline int expectCountsTheClocksSeconds(engine::testing::HeadlessEngine& game,
                                        const std::function<std::string()>& label) {
    constexpr std::array kFrames{1.0 / 60, 1.0 / 45, 1.0 / 75, 1.0 / 50};
    // Just past the second, and at most the longest frame later.
    constexpr std::int64_t kLatestIntoTheSecondMs = 10 + 23;
    constexpr int kSeconds = 180;
    std::string shown = label();
    int left = secondsIn(shown);
    const int end = left - kSeconds;
    int busyFrames = 0;
    engine::Engine::current().takeWork();
    for (int frame = 0; frame < kSeconds * 100 && left > end; ++frame) {
        game.step(kFrames[frame % kFrames.size()]);
        busyFrames += engine::Engine::current().takeWork() ? 1 : 0;
        if (label() != shown) {
            shown = label();
            EXPECT_EQ(secondsIn(shown), --left);
            EXPECT_LE(GameUtils::getCurrentTimestamp() % 1000, kLatestIntoTheSecondMs) << "at " << shown;
            if (::testing::Test::HasFailure()) {
                break;
            }
        }
    }
    EXPECT_EQ(left, end);
    return busyFrames;
}

}  // namespace quav::test
