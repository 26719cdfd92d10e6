// That every call has its Java name and signature is shown against a real virtual machine, in tests/host/jni.

#include <gmock/gmock.h>

#include "bridge/CallToOtherLanguage.h"
#include "bridge/HostCallbacks.h"
#include "bridge/RemoteConfig.h"
#include "common/Globals.h"
#include "engine/storage/Files.h"
#include "support/game/Eavesdropper.h"
#include "support/game/RunningGame.h"

namespace quav {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HostCallsTest : public ::testing::Test {
protected:
    test::RunningGame game;
    engine::Scene& scene = game.startOnEmptyScene();
    ScriptedHost& host = game.host;
    Eavesdropper heard;
    CallToOtherLanguage& calls = *CallToOtherLanguage::getInstance();
};

TEST_F(HostCallsTest, NoAnswerOrOneOfAnotherTypeIsNeutral) {
    host.remove("getVersionName");
    host.answer("getVersionCode", "twelve");
    // A whole number is not converted for getDouble, so the caller's default of 100 comes back.
    host.setRemote("rate", 5);
    EXPECT_EQ(calls.getVersionName(), "0.0.0");
    EXPECT_EQ(calls.getVersionCode(), 0);
    EXPECT_EQ(RemoteConfig::getDouble("rate", 100), 100);

    // Without a host the calls must still return, with the same neutral answers.
    setHost(nullptr);
    EXPECT_FALSE(calls.checkInternet());
    EXPECT_EQ(RemoteConfig::getString("name", "fallback"), "fallback");
}

TEST_F(HostCallsTest, ASwitchedOffGamesServiceIsNotAsked) {
    host.answer("havePlayGameService", true);
    // Shows that the host would say yes, so the later no can come from the switch alone.
    EXPECT_TRUE(calls.havePlayGameService());
    host.clearCalls();

    s_enableGameService = false;
    EXPECT_FALSE(calls.havePlayGameService());
    calls.signinPlayGameService();
    calls.submitLeaderboardMoney(1);
    EXPECT_THAT(host.calls(), IsEmpty());
}

TEST_F(HostCallsTest, OnlyAnEmptyRemoteTextFallsBackOnTheFile) {
    const std::string file = engine::files().writablePath() + "/data.json";
    ASSERT_TRUE(engine::writeFile(file, "from the file"));
    host.setRemote("empty", "");
    // A single space counts as a text: it is returned as it is and the file is not read.
    host.setRemote("blank", " ");

    EXPECT_EQ(RemoteConfig::getStringData("empty", file), "from the file");
    EXPECT_EQ(RemoteConfig::getStringData("blank", file), " ");
    EXPECT_EQ(RemoteConfig::getStringData("empty", "missing.json"), "");
    EXPECT_EQ(RemoteConfig::getStringData("blank", ""), "");
    EXPECT_EQ(RemoteConfig::getStringData("", file), "");
}

TEST_F(HostCallsTest, AWatchedVideoSendsTheRequestOfItsSource) {
    // Sources 1 and 2 have a request of their own; 0 and 3, on either side of them, must send
    // nothing.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {0, {}}, {1, {"request 19"}}, {2, {"request 52"}}, {3, {}}};
    for (const auto& [source, requests] : cases) {
        HostCallbacks::watchVideoCompleted(source);
        // The report is acted on after a short wait, which has to pass before the lines are taken.
        game.run(0.2);
        EXPECT_EQ(heard.take(), requests) << source;
    }
}

TEST_F(HostCallsTest, ABurstActsOnceWithItsFirstArgumentsAfterItsLastReport) {
    HostCallbacks::watchVideoCompleted(1);
    for (int repeat = 0; repeat < 4; ++repeat) {
        game.run(0.05);
        HostCallbacks::watchVideoCompleted(2);
    }
    EXPECT_THAT(heard.take(), IsEmpty());
    game.run(0.2);
    EXPECT_THAT(heard.take(), ElementsAre("request 19"));
}

// The review is through by 0.45 seconds, the sign-in and the sign-out follow between 0.45 and
// 0.55. With one wait shared by all kinds, the later reports would be swallowed as repeats of the
// first.
TEST_F(HostCallsTest, ReportsOfDifferentKindsKeepTheirOwnWaits) {
    HostCallbacks::onPlayGameServiceSignedIn();
    HostCallbacks::onPlayGameServiceSignedOut();
    HostCallbacks::completedAppReview();
    game.run(0.45);
    EXPECT_THAT(heard.take(), ElementsAre("116", "request 38 with 5 stars"));
    game.run(0.1);
    EXPECT_THAT(heard.take(), ElementsAre("111 signin", "112 signout"));
}

}  // namespace
}  // namespace quav
