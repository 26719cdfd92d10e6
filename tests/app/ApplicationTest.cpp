/*
 * Takes the whole game through launch, background, foreground and teardown, and checks what
 * reaches the server, the player's data and the host. Tests move time on with run() and step(),
 * and read the host's side from the calls it has recorded. Those calls pile up, so a test clears
 * them just before the step it wants to judge.
 */
#include <gmock/gmock.h>

#include "app/Instance.h"
#include "channel/MessageSender.h"
#include "common/Globals.h"
#include "common/UserData.h"
#include "engine/scene/Stage.h"
#include "server/match/VorlGameMatchManager.h"
#include "server/profile/SvrUserProfile.h"
#include "support/game/TableGame.h"
#include "ui/base/LoadingLayer.h"

namespace quav::test {
namespace {

using testing::ElementsAre;

class ApplicationTest : public testing::Test, public TableGame {
protected:
    // Empties the record as it reads it, so two takes in a row do not report the same call twice.
    std::vector<std::string> takeHostCalls() {
        std::vector<std::string> methods;
        for (const HostCall& call : host.calls()) {
            methods.push_back(call.method);
        }
        host.clearCalls();
        return methods;
    }
};

TEST(LaunchTest, TheSplashFillsTheScreenAtOnce) {
    // The frame is twice as wide as high, and the scene below keeps that ratio: 1280 / 640 = 2.
    RunningGame game({.frameSize = {2000, 1000}});
    game.launch();
    EXPECT_EQ(s_resolution_ratio, 2);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentSceneID(), SceneID::Splash);
    EXPECT_FALSE(engine::stage().isChangingScene());
    EXPECT_EQ(engine::stage().runningScene()->size(), (engine::Size{1280, 640}));
}

TEST_F(ApplicationTest, InTheBackgroundRequestsWait) {
    launchToQuietLobby(0);
    MessageSender::requestGoldBonus();
    application()->enterBackground();
    run(1);
    // Looks at the server's own balance, which shows that the request itself was held back and not
    // just its answer.
    EXPECT_EQ(SvrUserProfile::getMoney(), 0);

    application()->enterForeground();
    step();
    EXPECT_EQ(UserData::getInstance()->getMoney(), 10'000);
}

TEST_F(ApplicationTest, TheHostKeepsRemindersOnlyWhileThePlayerIsAway) {
    host.setRemote("function_local_notification_enable", true);
    launchToQuietLobby();
    host.clearCalls();
    application()->enterBackground();
    ASSERT_EQ(host.count("scheduleLocalNotification"), 1);
    // Index 0 is the scheduling call only because the record was cleared before the game left the
    // foreground.
    const JsonDocument plan =
        JsonHelper::parseStringToJson(std::get<std::string>(host.calls()[0].arguments[0]));
    EXPECT_FALSE(JsonHelper::elements(plan).empty());

    host.clearCalls();
    application()->enterForeground();
    EXPECT_THAT(takeHostCalls(), ElementsAre("cleanAllLocalNotification", "cancelAllLocalNotification"));

    // Switching this off takes away the first of the two calls; the other must still come.
    host.setRemote("function_local_notification_clean_current", false);
    application()->enterForeground();
    EXPECT_THAT(takeHostCalls(), ElementsAre("cancelAllLocalNotification"));
}

// From the first frame of the splash, through the fades and the deal, into a match.
TEST(TeardownTest, LeavesNothingRunningWheneverItComes) {
    // Moments up to 4 s end the game before it joins a match. The later ones join first: 4.2 runs
    // 4 s, asks for the match and runs 0.2 s more.
    for (const double seconds : {0.0, 1.5, 3.2, 4.2, 9.0, 15.0}) {
        SCOPED_TRACE(seconds);
        constexpr double kJoinAt = 4;
        RunningGame game;
        game.launch();
        game.run(std::min(seconds, kJoinAt));
        if (seconds > kJoinAt) {
            MessageSender::requestFlightNow(1, 1, 1000);
            game.run(seconds - kJoinAt);
            ASSERT_TRUE(TableGame::table());
            // Puts up a loading layer, so that the teardown has one to take down as well.
            GameUtils::showLoading(nullptr);
        }
        Instance::destroyInstance();
        // Calls made by the teardown itself do not count, only those that come after it.
        game.host.clearCalls();
        // Gives a timer or action that was left behind time to show itself.
        game.run(40);

        EXPECT_FALSE(engine::stage().runningScene());
        EXPECT_FALSE(game.audio.musicPlaying);
        EXPECT_TRUE(game.host.calls().empty());
        EXPECT_FALSE(UserData::existingInstance() || VorlGameMatchManager::existingInstance() ||
                     LoadingLayer::getInstance());
    }
}

}  // namespace
}  // namespace quav::test
