/*
 * Checks how the lobby offers, pays and counts up its rewards, and when its popups come. A test
 * launches the fixture's game, moves its clock or changes the remote configuration, presses
 * buttons by name and compares the money on the screen with the client's and the server's. Order
 * matters: expectMoney runs 1.2 seconds before it compares, so whatever must be seen earlier is
 * checked before it, and remote values are set before the launch or the return that should read
 * them.
 */
#include "channel/MessageHandler.h"
#include "channel/MessageSender.h"
#include "common/Calendar.h"
#include "common/Globals.h"
#include "common/Text.h"
#include "engine/Engine.h"
#include "engine/ui/Widget.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyScene.h"
#include "popups/ChangeAvatarPopup.h"
#include "popups/GetMoneyToPlayPopup.h"
#include "popups/RatingPopup.h"
#include "popups/SuggestUpdatePopup.h"
#include "support/game/Shortcuts.h"

namespace quav::test {
namespace {

using ::testing::ElementsAre;

class LobbyRewardsTest : public LobbyFixture {
protected:
    // Call it before the launch. The lobby then shows ButtonFreeGold in place of the ladder's
    // ButtonVideoBonusReward.
    void offerPlainVideos() { host.setRemote("function_time_bonus_enable", false); }

    // With 0 days this is a plain relaunch. The two seconds give the popups of the return time to
    // open, as the tests read them right afterwards.
    void comeBackAfter(int days) {
        clock.advance(days * kSecondsPerDay);
        relaunchToLobby();
        run(2);
    }
};

TEST_F(LobbyRewardsTest, TheFirstBonusIsPaidOnceAndLeadsToTheProfileEditor) {
    launchToLobby();
    EXPECT_EQ(textOf("ButtonGetGold"), "+100.000");
    // The back key must not dismiss the bonus: its button is pressed next.
    pressKey(engine::Key::Back);
    press("ButtonGetGold");
    // The editor has to wait for the count-up: it is absent right after the press and there once
    // expectMoney has run.
    EXPECT_FALSE(shown<ChangeAvatarPopup>());
    expectMoney(100'000);
    EXPECT_TRUE(shown<ChangeAvatarPopup>());

    // The same amount after a relaunch shows that the bonus was not paid again.
    relaunchToLobby();
    expectMoney(100'000);
    EXPECT_FALSE(hasPopup());
}

TEST_F(LobbyRewardsTest, QuittingBeforeTheClaimLosesNothing) {
    launchToLobby();
    // The bonus is left unanswered, and yet its money must be there after the relaunch.
    relaunchToLobby();
    expectMoney(100'000);
}

TEST_F(LobbyRewardsTest, TheDailyBonusGrowsAndShowsInTheMoneyOnlyOnceReceived) {
    launchToQuietLobby(5000);
    double money = 5000;
    // The money goes from 5000 to 105 000 and then to 305 000. While the popup is open the lobby
    // must still show the amount before the bonus.
    for (const double bonus : {100'000, 200'000}) {
        comeBackAfter(1);
        EXPECT_EQ(textOf("text_money"), GameUtils::MoneyFormat(bonus, "+"));
        EXPECT_EQ(textOf("TextBMMoneyUser"), GameUtils::MoneyFormat(money));
        press("ButtonReceive");
        run(0.5);
        expectMoney(money += bonus);
        EXPECT_FALSE(hasPopup());
    }
}

TEST_F(LobbyRewardsTest, TheDailyBonusCountsUpFromTheOldMoney) {
    launchToQuietLobby(5000);
    comeBackAfter(1);
    // Counts the client's requests for the balance. The address of the variable also serves as the
    // name under which the handler is registered and removed.
    int asked = 0;
    MessageHandler::getInstance()->registerHandleMessage(
        &asked, MessageID::UserDataRequest, [&asked](MessageID, const JsonDocument&) { ++asked; });
    tap(*shown("ButtonReceive"));
    expectCount(5000, 105'000);
    // Nothing was paid meanwhile, so the amount the popup passed is the server's.
    EXPECT_EQ(asked, 0);
    // The handler holds a reference to asked, so it has to go before the variable does.
    MessageHandler::getInstance()->unregisterHandleMessage(&asked);
}

TEST_F(LobbyRewardsTest, AVideoPaidWhileTheDailyBonusWaitsShowsOnlyWithIt) {
    launchToQuietLobby(5000);
    comeBackAfter(1);
    MessageSender::requestBonusMoneyWatchVideo();
    run(1.5);
    EXPECT_EQ(textOf("TextBMMoneyUser"), GameUtils::MoneyFormat(5000));
    tap(*shown("ButtonReceive"));
    expectCount(5000, money());
    // 5000 and the daily 100 000 make 105 000, so whatever lies above that came from the video.
    EXPECT_GT(money(), 105'000);
    expectMoney(money());
}

TEST_F(LobbyRewardsTest, ARewardLeftUnansweredIsInTheMoneyAtTheTable) {
    launchToQuietLobby(50'000);
    clock.advance(kSecondsPerDay);
    MessageSender::requestHourlyBonus();
    MessageSender::requestFlightNow(1, 1, 1000);
    waitForScene(SceneID::Gameplay);
    EXPECT_GT(SvrUserProfile::getMoney(), 50'000);
    // No popup is answered on the way to the table, so the client must have learned the server's
    // amount without it.
    EXPECT_EQ(UserData::getInstance()->getMoney(), SvrUserProfile::getMoney());
}

TEST_F(LobbyRewardsTest, AnUpdateIsSuggestedAfterTheWelcomeBackAndOnlyOnce) {
    launchToQuietLobby(5000);
    host.setRemote("function_welcomeback_enable", true);
    host.setRemote("function_welcomeback_data", R"([{"lv": 0, "data": [[3, 20000]]}])");
    host.setRemote("function_suggest_update_enable", true);
    host.setRemote("function_suggest_update_data",
                   R"({"version": 990000, "content": {"VIETNAMESE": "Mới"}})");

    comeBackAfter(4);
    EXPECT_EQ(textOf("TextContent"), text(TextId::WelcomeBackBonus));
    press("ButtonGetGold");
    // 5000 and the 20 000 of function_welcomeback_data. A daily bonus on top would break this sum.
    expectMoney(25'000);
    ASSERT_TRUE(shown<SuggestUpdatePopup>());
    EXPECT_EQ(textOf("TextContent"), "Mới");

    // The configuration still offers the update, so the missing popup shows that it was suggested
    // once.
    comeBackAfter(0);
    EXPECT_FALSE(hasPopup());
}

TEST_F(LobbyRewardsTest, ARatingIsAskedForOnlyOnComingBackFromATable) {
    host.setRemote("function_rating_enable", true);
    host.setRemote("function_rating_condition",
                   R"({"condition": {"back": {"sil": {"enabled": 1, "min": 1}}}})");
    launchToQuietLobby();
    EXPECT_FALSE(hasPopup());

    // Set by hand, in place of a real visit to a table, before the lobby is opened again.
    LobbyScene::_backFromGameScene = true;
    SceneManager::getInstance()->openScene(SceneID::Lobby);
    // No popup after 1.3 seconds but one after 1.7, which holds its delay between the two.
    run(1.3);
    EXPECT_FALSE(hasPopup());
    run(0.4);
    EXPECT_TRUE(shown<RatingPopup>());
}

TEST_F(LobbyRewardsTest, TheHourlyBonusCountsDownPaysOnceAndComesBackWaiting) {
    launchToQuietLobby(5000);
    engine::Node* button = shown("ButtonHourlyBonus");
    const engine::Vec2 home = button->position();
    // The prefix accepts 14:50 to 14:59, as the launch itself uses up some seconds of the quarter
    // of an hour.
    EXPECT_THAT(textOf("BMLabelCountDown"), ::testing::StartsWith("00:14:5"));
    // A press during the countdown must do nothing.
    press("ButtonHourlyBonus");
    EXPECT_FALSE(hasPopup());

    clock.advance(15 * kSecondsPerMinute);
    run(1.5);
    EXPECT_FALSE(shown("BMLabelCountDown"));
    EXPECT_EQ(textOf("BMLabelGetNow"), text(TextId::HourlyBonusClaim));
    press("ButtonHourlyBonus");
    EXPECT_EQ(textOf("ButtonGetGold"), "+50.000");
    run(1);
    // The button is invisible while its reward is shown; after the claim it must be back at its
    // old place, opaque and counting down.
    EXPECT_EQ(button->opacity(), 0);

    press("ButtonGetGold");
    run(3);
    EXPECT_EQ(button->position(), home);
    EXPECT_EQ(button->opacity(), engine::kOpaque);
    EXPECT_THAT(textOf("BMLabelCountDown"), ::testing::StartsWith("00:14:5"));
    // Pressed again while it waits: 5000 and one bonus of 50 000 make 55 000, so a second payment
    // would show.
    press("ButtonHourlyBonus");
    expectMoney(55'000);
}

TEST_F(LobbyRewardsTest, AReadyHourlyBonusWaitsAgainWhenTheClockIsSetBackBeforeItsTime) {
    launchToQuietLobby(5000);
    clock.advance(kSecondsPerHour);
    run(1.5);
    ASSERT_TRUE(shown("BMLabelGetNow"));
    // An hour on and an hour back leave the clock a few seconds after the launch, so nearly the
    // whole quarter of an hour is to wait again.
    clock.advance(-kSecondsPerHour);
    run(1.1);
    EXPECT_FALSE(shown("BMLabelGetNow"));
    EXPECT_THAT(textOf("BMLabelCountDown"), ::testing::StartsWith("00:14:5"));
    press("ButtonHourlyBonus");
    EXPECT_FALSE(hasPopup());
}

TEST_F(LobbyRewardsTest, WhatCameWhileAnHourlyBonusWaitedCountsUpWithIt) {
    launchToQuietLobby(5000);
    // A video paid, and a figure asked for elsewhere, before the claim.
    for (const auto meanwhile :
         {MessageSender::requestBonusMoneyWatchVideo, MessageSender::requestUserData}) {
        // Read anew in each round, as the second starts from what the first has paid.
        const double before = money();
        clock.advance(kSecondsPerHour);
        run(1.5);
        press("ButtonHourlyBonus");
        run(1);
        meanwhile();
        run(0.5);
        // The request made under the open popup must not move the figure yet; the tap below starts
        // one count to the full amount.
        EXPECT_EQ(textOf("TextBMMoneyUser"), GameUtils::MoneyFormat(before));
        tap(*shown("ButtonGetGold"));
        expectCount(before, money());
        // Without this, a count from an amount to itself would pass unnoticed.
        EXPECT_GT(money(), before);
    }
}

TEST_F(LobbyRewardsTest, AnHourlyBonusThatFellDueWhileAwayIsReadyAtOnce) {
    launchToQuietLobby();
    clock.advance(kSecondsPerHour);
    relaunchToLobby();
    // Looked up without a further run, so the button must be ready as soon as the lobby is there.
    EXPECT_TRUE(shown("BMLabelGetNow"));
}

TEST_F(LobbyRewardsTest, EachVideoPaysWhatItsButtonPromised) {
    offerPlainVideos();
    host.playVideosAtOnce();
    launchToQuietLobby(5000);
    double money = 5000;
    // The offer grows with the videos watched: 5000 becomes 55 000 and then 115 000.
    for (const double promised : {50'000, 60'000}) {
        EXPECT_EQ(textOf("TextBMFreeGold"), GameUtils::MoneyFormat(promised, "+"));
        press("ButtonFreeGold");
        run(2);
        expectMoney(money += promised);
    }
    relaunchToLobby();
    EXPECT_EQ(s_totalWatchVideoCount, 2);
}

TEST_F(LobbyRewardsTest, WithoutAVideoThePlayerIsToldWhy) {
    offerPlainVideos();
    launchToQuietLobby(5000);
    // playVideosAtOnce is not called here, so the first press finds no video; the second fails for
    // want of a connection. The alerts must come in that order.
    press("ButtonFreeGold");
    host.answer("checkInternet", false);
    press("ButtonFreeGold");
    EXPECT_THAT(toldHost("showAlert"), ElementsAre(text(TextId::NoVideo), text(TextId::NoInternet)));
    expectMoney(5000);
}

TEST_F(LobbyRewardsTest, ABrokePlayerMayWatchAVideoAndStillTakeTheFreeGold) {
    offerPlainVideos();
    host.playVideosAtOnce();
    launchToQuietLobby(999);
    ASSERT_TRUE(shown<GetMoneyToPlayPopup>());
    press("ButtonViewAds");
    run(2);
    EXPECT_EQ(textOf("LabelViewAds"), "+60.000");
    press("ButtonGetGold");
    // The watched video pays 50 000 and the free gold 10 000, 60 999 in all. The 60 000 on the
    // label is the offer for a next video and is not paid.
    expectMoney(999 + 50'000 + 10'000);

    relaunchToLobby();
    EXPECT_FALSE(hasPopup());
}

TEST_F(LobbyRewardsTest, TheGiftStirsWhenTheLatestAnswerSaysSo) {
    launchToQuietLobby();
    // Until the lanterns are still.
    run(9);
    const auto ladder = [this](bool enabled, double availableAt) {
        deliver(makeMessage(MessageID::VideoRewardEnableAnswer)
                    .add("result", enabled)
                    .add("video_reward_available_at", availableAt));
    };
    // Reads the game's clock at the time of the call, so the moment counts from the answer being
    // built.
    const auto inSeconds = [](int seconds) {
        return static_cast<double>(GameUtils::getCurrentTime() + seconds);
    };

    ladder(true, inSeconds(2));
    EXPECT_FALSE(shown("ButtonFreeGold") || shown("ImageGlow0"));
    // Nothing moves while it waits, so that the screen may rest.
    engine::Engine::current().takeOrnaments();
    // The call above clears what was counted before, so the 0 below speaks for this second alone.
    run(1);
    EXPECT_EQ(engine::Engine::current().takeOrnaments(), 0);
    // 2.5 seconds after the answer, past the 2 it named.
    run(1.5);
    EXPECT_TRUE(shown("ImageGlow0"));

    // The second answer withdraws the first before its time comes; after 3 seconds nothing may
    // glow, and the box must have its plain size.
    ladder(true, inSeconds(2));
    ladder(true, -1);
    run(3);
    EXPECT_FALSE(shown("ImageGlow0"));
    EXPECT_EQ(shown("ImageBox")->scales(), (engine::Vec2{1, 1}));

    // A result of false swaps the ladder's button for the plain video's.
    ladder(false, 0);
    EXPECT_TRUE(shown("ButtonFreeGold") && !shown("ButtonVideoBonusReward"));
}

}  // namespace
}  // namespace quav::test
