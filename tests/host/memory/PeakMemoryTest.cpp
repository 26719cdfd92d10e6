// The whole game in a window, on an X server of its own, against the limit of its memory.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "support/desktop/VirtualDesktop.h"

namespace quav {
namespace {

using namespace std::chrono_literals;

// The tour takes about ten seconds on an idle machine.
constexpr auto kLongestTour = 5min;

TEST(PeakMemory, TheTourStaysUnder200MiB) {
    const VirtualDesktop desktop({1280, 720});
    // As the program ships, on the software renderer with as many threads anywhere, compiling every shader.
    Process tour(desktop.on({"MESA_SHADER_CACHE_DISABLE=true", "LP_NUM_THREADS=8", QUAV_TOUR, "--matches",
                             "4", "--draw-every", "10", "--limit", "200"}));
    const auto limit = std::chrono::steady_clock::now() + kLongestTour;
    while (tour.isRunning() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(tour.exitStatus(), 0) << tour.output() << tour.errors();
}

}  // namespace
}  // namespace quav
