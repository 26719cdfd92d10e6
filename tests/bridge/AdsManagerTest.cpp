/*
 * Plays ad requests through AdsManager against a scripted host while the tests move the game's
 * time forward by hand. What the manager asks of the host is read from the host's record of calls;
 * what the game gets to hear is gathered by the Eavesdropper as short lines. Taking those lines
 * empties the list, so a later check sees just what came since the last one.
 */
#include <gmock/gmock.h>

#include "bridge/AdsManager.h"
#include "bridge/HostCallbacks.h"
#include "common/Globals.h"
#include "common/NotificationManager.h"
#include "support/game/Eavesdropper.h"
#include "support/game/RunningGame.h"

namespace quav {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdsManagerTest : public ::testing::Test {
protected:
    AdsManagerTest() {
        host.answer("call_CanShowInterstitialAds", true);
        host.clearCalls();
    }

    // The scene and the host are taken from the game, and members are initialised in the order
    // written, so the game must stay first.
    test::RunningGame game;
    engine::Scene& scene = game.startOnEmptyScene();
    ScriptedHost& host = game.host;
    Eavesdropper heard;
    AdsManager& ads = *AdsManager::getInstance();
};

TEST_F(AdsManagerTest, WithNothingToShowTheRequesterGoesOnAtOnce) {
    ads.showInterferingAds(false, true, "declined");
    host.answer("call_CanShowInterstitialAds", false);
    ads.showInterferingAds(true, true, "unready");
    // The host still says no here, but with the second argument false nobody waits for the end, so
    // no line is reported.
    ads.showInterferingAds(true, false, "not waiting");
    EXPECT_THAT(heard.take(), ElementsAre("108 declined closed", "108 unready closed"));

    game.run(10);
    EXPECT_THAT(heard.take(), IsEmpty());
    EXPECT_EQ(host.count("call_ShowInterstitialAds"), 0);
}

TEST_F(AdsManagerTest, AnInterstitialFollowsTheOverlayAndEndsOnceByItsName) {
    ads.showInterferingAds(true, true, "endgame");
    game.run(0.9);
    EXPECT_EQ(host.count("call_ShowInterstitialAds"), 0);
    game.run(0.2);
    ASSERT_EQ(host.count("call_ShowInterstitialAds"), 1);
    EXPECT_THAT(host.calls("call_ShowInterstitialAds")[0].arguments,
                ElementsAre(HostValue(true), HostValue("endgame")));

    // A hide under another name is ignored, the first one named endgame ends the request, and its
    // repeat finds nothing left to end. Hence a single line, even after ten more seconds.
    for (const char* name : {"another", "endgame", "endgame"}) {
        HostCallbacks::interstitialHide(name, false);
        game.run(0.5);
    }
    game.run(10);
    EXPECT_THAT(heard.take(), ElementsAre("108 endgame open"));
}

TEST_F(AdsManagerTest, ASilentHostCannotKeepTheRequesterWaiting) {
    ads.showInterferingAds(true, true, "endgame");
    game.run(4);
    EXPECT_THAT(heard.take(), IsEmpty());
    // The wait gives up somewhere between 4 and 6.1 seconds after the request.
    game.run(2.1);
    EXPECT_THAT(heard.take(), ElementsAre("108 endgame closed"));
}

TEST_F(AdsManagerTest, NorCanAClockThatIsSetBack) {
    ads.showInterferingAds(true, true, "endgame");
    // A wait measured against this clock would now last an hour longer; the request must still end
    // after the same 6.1 seconds of play.
    game.clock.advance(-3600);
    game.run(6.1);
    EXPECT_THAT(heard.take(), ElementsAre("108 endgame closed"));
}

TEST_F(AdsManagerTest, ANewRequestEndsAPendingOneThatHasAName) {
    ads.showInterferingAds(true, true, "");
    ads.showInterferingAds(true, true, "endgame");
    game.run(2);
    ads.showInterferingAds(false, true, "exitingame");
    EXPECT_THAT(heard.take(), ElementsAre("108 endgame open", "108 exitingame closed"));
}

TEST_F(AdsManagerTest, AnObserverMayMakeTheNextRequest) {
    NotificationManager::getInstance()->registerNotificationWithData(
        this, NotificationID::InterstitialClosed, [&](void*, NotificationID, const Value& report) {
            if (report["name_function"].asString() == "endgame") {
                // This request is made from inside the report of the previous one, so the manager
                // must be done with the old request before it notifies, or it would wipe out the
                // new one.
                ads.showInterferingAds(true, true, "exitingame");
            }
        });
    ads.showInterferingAds(false, true, "endgame");
    game.run(7);
    EXPECT_THAT(heard.take(), ElementsAre("108 endgame closed", "108 exitingame closed"));
}

TEST_F(AdsManagerTest, AVideoIsFetchedThreeTimesFromTheLastRequestUnlessItIsReady) {
    ads.scheduleFetchVideo();
    game.run(1);
    ads.scheduleFetchVideo();
    std::vector<int> seconds;
    game.run(0.5);
    for (int second = 1; second < 20; ++second) {
        host.clearCalls();
        game.run(1);
        // Each pass covers one second, shifted by the half second above: pass 2 runs from 1.5 to
        // 2.5 seconds after the last request. The second is added once per call, so a doubled
        // fetch, or one left over from the first request, would show up in the list.
        seconds.insert(seconds.end(), host.count("call_FetchRewardedAds"), second);
    }
    EXPECT_THAT(seconds, ElementsAre(2, 7, 12));

    host.playVideosAtOnce();
    ads.scheduleFetchVideo();
    ads.showRewardedAds(VideoAdsRequestSourceEnum::SkipVideoRewardWait);
    game.run(3);
    EXPECT_EQ(host.count("call_FetchRewardedAds"), 0);
    EXPECT_THAT(heard.take(), ElementsAre("request 52"));
}

TEST_F(AdsManagerTest, InterstitialsArePrefetchedEveryHalfMinuteWhileOnline) {
    host.answer("checkInternet", false);
    game.run(35);
    host.answer("checkInternet", true);
    // The half-minute beat goes on while offline: the one at 30 seconds is skipped and the next
    // falls at 60, between the checks at 59 and 64. Counted from the reconnection at 35, it would
    // not come before 65.
    game.run(24);
    EXPECT_EQ(host.count("call_LoadInterstitialAds"), 0);
    game.run(5);
    EXPECT_EQ(host.count("call_LoadInterstitialAds"), 1);
}

TEST_F(AdsManagerTest, SwitchedOffItNeverAsksTheHost) {
    s_enableShowAds = false;
    host.playVideosAtOnce();
    ads.initAds();
    ads.loadInterstitialAds();
    ads.scheduleFetchVideo();
    ads.showRewardedAds(VideoAdsRequestSourceEnum::BonusMoney);
    ads.showInterferingAds(true, true, "endgame");
    EXPECT_FALSE(ads.isRewardedAdsAvailable());
    // Long enough for the fetches and a prefetch to have come due.
    game.run(40);
    EXPECT_THAT(host.calls(), IsEmpty());
    EXPECT_THAT(heard.take(), ElementsAre("108 endgame closed"));
}

}  // namespace
}  // namespace quav
