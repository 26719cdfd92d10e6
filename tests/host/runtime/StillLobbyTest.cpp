#include <gtest/gtest.h>

#include "common/Calendar.h"
#include "engine/base/TaskQueue.h"
#include "host/runtime/SteppedLoop.h"
#include "lobby/LobbyScene.h"
#include "support/game/CountDown.h"
#include "support/game/RunningGame.h"
#include "ui/widgets/HourlyBonusButton.h"

namespace quav::test {
namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

class StillLobbyTest : public ::testing::Test, public RunningGame {};

TEST_F(StillLobbyTest, TheHourlyCountDownNeitherSkipsNorRepeatsASecond) {
    // Without the gift, nothing moves once the lobby is in.
    host.setRemote("function_time_bonus_enable", false);
    launchToQuietLobby();
    test::SteppedLoop loop(*this);
    loop.play(10);

    auto* lobby = shown<LobbyScene>();
    ASSERT_NE(lobby, nullptr);
    // Within a frame, as the server's answer comes, and late in a calendar second; its ticks come a frame
    // late, as they may while the screen is drawn at the full rate, and one a whole second after the start
    // would show the second after.
    int first = 0;
    engine::runOnEngineThread([&] {
        const std::int64_t intoSecond = clock.microsecondsSinceEpoch() % kMicrosecondsPerSecond;
        clock.advance(
            static_cast<double>((kMicrosecondsPerSecond * 99 / 100 - intoSecond + kMicrosecondsPerSecond) %
                                kMicrosecondsPerSecond) /
            kMicrosecondsPerSecond);
        first = secondsIn(textOf("BMLabelCountDown"));
        lobby->setHourlyBonusButtonState(HourlyBonusState::Waiting, first, 0);
    });
    loop.lateBy = engine::testing::HeadlessEngine::kFrame;
    const double start = loop.secondsPlayed();
    loop.frame();

    std::vector<int> shown{first};
    loop.afterStep = [&](double) {
        if (const int seconds = secondsIn(textOf("BMLabelCountDown")); seconds != shown.back()) {
            shown.push_back(seconds);
        }
    };
    int frames = 0;
    for (const double end = start + 120; loop.secondsPlayed() < end; ++frames) {
        loop.frame();
    }
    // A frame for each tick of this and of the one other timer of a second, and none between.
    EXPECT_LE(frames, 2 * 120 + 2) << "the lobby was not still";
    ASSERT_EQ(shown.size(), 121u) << ::testing::PrintToString(shown);
    for (std::size_t step = 1; step < shown.size(); ++step) {
        EXPECT_EQ(shown[step], first - static_cast<int>(step)) << ::testing::PrintToString(shown);
    }
}

}  // namespace
}  // namespace quav::test
