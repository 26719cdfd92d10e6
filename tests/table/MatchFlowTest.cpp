// The pace of a match at the table, and what follows its end. `quav_soak table` checks what is on screen.

#include "bridge/AdsManager.h"
#include "bridge/HostCallbacks.h"
#include "cards/GPVorlControlCardLayer.h"
#include "channel/Message.h"
#include "channel/MessageSender.h"
#include "channel/ServerManager.h"
#include "common/Globals.h"
#include "common/NotificationManager.h"
#include "common/UserData.h"
#include "popups/RatingPopup.h"
#include "popups/VideoRewardsPopup.h"
#include "server/profile/SvrUserProfile.h"
#include "support/game/CardText.h"
#include "support/game/MoneyTrace.h"
#include "support/game/Shortcuts.h"
#include "table/GPVorlScene.h"
#include "table/TableSceneTest.h"

namespace quav::test {
namespace {

using MatchFlowTest = TableSceneTest;

// Two frames at 60 a second and half a frame to spare, about 0.042 seconds.
constexpr double kTwoFrames = 2.5 / 60;

// The other seat opens with the king that the user can take.
const StackedDeal kUserTakesAKing{.hands = {"Ks Kc 6c 7c Qh Ah 9s Jd 4d", "2h 3h 4h 2s 2c 5d 5s 3c 3d Kd"},
                                  .pile = "10c 8d",
                                  .firstSlot = 1};

TEST_F(MatchFlowTest, AcknowledgesEachMoveOnceItHasBeenShown) {
    // Times are taken from the messages, so they can be no finer than a frame. Long frames would
    // blur the delays below.
    player.setLongestFrame(kFrame);
    sitDown(CityType::TwoSeats);
    stackNextDeal(kUserTakesAKing);
    // Plays on to the next acknowledgement and measures back to the latest answer of the given
    // kind. Each call moves the match forward, so the calls must follow the order in which the
    // moves happen.
    const auto delayOf = [this](MessageID answer, MessageID acknowledgement) {
        playUntilNext(acknowledgement);
        return lastTimeOf(acknowledgement) - lastTimeOf(answer);
    };
    EXPECT_NEAR(delayOf(BeginTurn, BeginTurnFinishRequest), 0, kTwoFrames);
    EXPECT_NEAR(delayOf(ThrowCardAnswer, ThrowCardDoneRequest), 0.3, kTwoFrames);
    EXPECT_NEAR(delayOf(GetCardAnswer, GetCardDoneRequest), 1.5, kTwoFrames) << "the take";
    // The same pair of messages as for the take, now for a plain draw, which is shown in much less
    // time.
    EXPECT_NEAR(delayOf(GetCardAnswer, GetCardDoneRequest), 0.4, kTwoFrames) << "the other seat's draw";
    EXPECT_NEAR(delayOf(ShowCardAnswer, ShowCardDoneRequest), 0.3, kTwoFrames);
}

TEST_F(MatchFlowTest, AFigureOfTheMoneyThatComesInAMatchReachesTheSeatThoughTheClientHadItAlready) {
    sitDown(CityType::TwoSeats);
    stackNextDeal(kUserTakesAKing);
    playUntilNext(GetCardDoneRequest);
    // The take has paid the seat and the server, while the client's figure waits for the settlement.
    const double client = UserData::getInstance()->getMoney();
    // The test means nothing unless the server is ahead here, so this stops it at once.
    ASSERT_GT(SvrUserProfile::getMoney(), client);
    // Puts the server back to the figure the client already holds. The answer then brings the
    // client no change, yet the seat, which shows the take, must still be set to it.
    setBalance(client);
    MessageSender::requestUserData();
    // Leaves time for the answer and for the seat to count to its new amount.
    run(1.2);
    EXPECT_EQ(moneyShown(kUserSlot), dollars(client));
}

TEST_F(MatchFlowTest, WhatATakenCardPaysShowsInTheLadderOpenedDuringTheMatch) {
    sitDown(CityType::TwoSeats);
    stackNextDeal(kUserTakesAKing);
    playUntilNext(GetCardDoneRequest);
    MessageSender::requestVideoRewardInfo();
    run(1);
    ASSERT_TRUE(shown<VideoRewardsPopup>());
    // The two figures still differ while the window is open, so the next check can tell which of
    // them it shows.
    EXPECT_GT(SvrUserProfile::getMoney(), UserData::getInstance()->getMoney());
    EXPECT_EQ(textOf("TextBMMoneyUser"), GameUtils::MoneyFormat(SvrUserProfile::getMoney()));

    // A step claimed then pays the seat beneath too, which never goes back to the client's older figure.
    const MoneyTrace trace(player);
    tapInOneFrame(*shown("ButtonGet"));
    player.wait(0.5);
    tapInOneFrame(*shown("ButtonGetGold"));
    player.wait(2);
    trace.expectRisingTo(SvrUserProfile::getMoney());
    EXPECT_EQ(textOf("TextBMMoneyUser"), GameUtils::MoneyFormat(SvrUserProfile::getMoney()));
}

TEST_F(MatchFlowTest, ARefusedDiscardIsExplainedAndTheStepStaysOpen) {
    sitDown(CityType::TwoSeats);
    stackNextDeal(kUserTakesAKing);
    playUntilNext(GetCardDoneRequest);
    run(1);
    // The king taken goes with Ks and Kc in the user's hand, and Ks is the card chosen here to be
    // refused.
    tap(findCard(cardLayer().getListHandCardsMainUser(), card("Ks"))->worldPosition());
    press("ButtonDanh");
    EXPECT_EQ(textOf("TextNotify"), text(TextId::CannotThrow));
    // The refusal must hold on the server as well as in the message.
    EXPECT_THAT(server().handCards[kUserSlot].thrownCards, testing::IsEmpty());

    // The player can still discard another card in the same turn, which shows that the refusal did
    // not use the step up.
    playUntilNext(ThrowCardDoneRequest);
    EXPECT_EQ(text(server().handCards[kUserSlot].thrownCards), "Qh");
}

TEST_F(MatchFlowTest, PaysAfterTheRanksAndThenOpensTheBreak) {
    player.setLongestFrame(kFrame);
    sitDown(CityType::ThreeSeats);
    stackInstantWin(1);
    playUntilNext(EndMatch);
    // The client's figure has already dropped by the five bets, but the seat keeps the old amount
    // while the ranks are on show.
    player.wait(5.5);
    EXPECT_EQ(UserData::getInstance()->getMoney(), kMoney - 5 * kBet);
    EXPECT_EQ(moneyShown(kUserSlot), dollars(kMoney));

    playUntilNext(UserProfileRequest);
    // The profile is asked for as the break opens, so its time marks the end of the sequence.
    EXPECT_NEAR(lastTimeOf(UserProfileRequest) - lastTimeOf(EndMatch), 10.8, kTwoFrames);
    EXPECT_EQ(moneyShown(kUserSlot), dollars(kMoney - 5 * kBet));
    EXPECT_TRUE(TablePlayer::isInBreak());
    EXPECT_EQ(s_loseNumber, 1);
    EXPECT_EQ(s_winNumber, 0);
}

TEST_F(MatchFlowTest, ADrawEndsSoonerAndCountsAsAWin) {
    player.setLongestFrame(kFrame);
    sitDown(CityType::TwoSeats);
    stackNextDeal({.hands = {"As Ac 3h 5d 7s 9c Jh Kd 8h 2d"}});
    player.playUntil(TablePlayer::isAsked);
    // Ends the match by hand on the user's first turn, so no cards need to be played out.
    VorlGameMatchManager::getInstance()->logicEndMatch();
    player.playUntil(TablePlayer::isInBreak);
    player.wait(0.1);
    // That is 3.5 seconds sooner than the 10.8 of the instant win above.
    EXPECT_NEAR(lastTimeOf(UserProfileRequest) - lastTimeOf(EndMatch), 7.3, kTwoFrames);
    EXPECT_EQ(s_winNumber, 1);
}

TEST_F(MatchFlowTest, WaitsForAnInterstitialAfterEverySoManyMatches) {
    // With a frequency of 2, matches 1 and 3 pass without an advertisement, and matches 2 and 4
    // bring one.
    host.setRemote("function_ads_show_ingame_frequency", 2);
    host.answer("call_CanShowInterstitialAds", true);
    sitDown(CityType::TwoSeats);
    for (const int shown : {1, 2}) {
        playInstantWin(kUserSlot);
        EXPECT_EQ(host.count("call_ShowInterstitialAds"), shown - 1);

        stackInstantWin(kUserSlot);
        player.playUntil([&] { return host.count("call_ShowInterstitialAds") == shown; });
        EXPECT_EQ(count(EndMatch), 2 * shown);
        // The break is held back until the host reports that the advertisement has gone.
        EXPECT_FALSE(TablePlayer::isInBreak());
        HostCallbacks::interstitialHide(AdPlacement::kEndGame, true);
        run(1);
        EXPECT_TRUE(TablePlayer::isInBreak());
    }
}

TEST_F(MatchFlowTest, AForcedInterstitialComesEarlyButOnlyOnceUntilOneIsClosed) {
    // Ten is far more than the matches played here, so only the forced kind can account for an
    // advertisement.
    host.setRemote("function_ads_show_ingame_frequency", 10);
    host.setRemote("function_ads_show_force_enable", true);
    host.setRemote("function_ads_show_force_rate", 0.0);
    host.answer("call_CanShowInterstitialAds", true);
    sitDown(CityType::TwoSeats);
    stackInstantWin(kUserSlot);
    player.playUntil([this] { return host.count("call_ShowInterstitialAds") == 1; });
    EXPECT_EQ(count(EndMatch), 1);
    // Reported as hidden but not closed. This lets the game go on, but does not allow a second
    // forced one after the next match.
    HostCallbacks::interstitialHide(AdPlacement::kEndGame, false);
    run(1);

    playInstantWin(kUserSlot);
    EXPECT_EQ(host.count("call_ShowInterstitialAds"), 1);
}

TEST_F(MatchFlowTest, IgnoresAnInterstitialReportThatItDidNotAskFor) {
    sitDown(CityType::TwoSeats);
    stackNextDeal(kUserTakesAKing);
    player.playUntil(TablePlayer::isAsked);
    // Posts the report straight to the game in the middle of a match. Acting on it would open the
    // break while the user still has a card to play.
    NotificationManager::getInstance()->postNotification(
        NotificationID::InterstitialClosed,
        Value(ValueMap{{"name_function", AdPlacement::kEndGame}, {"closed", true}}));
    run(1);
    EXPECT_FALSE(TablePlayer::isInBreak());
}

TEST_F(MatchFlowTest, ARatingRequestTakesThePlaceOfTheInterstitial) {
    // An advertisement would be due after this very match, so its absence is down to the rating
    // request.
    host.setRemote("function_ads_show_ingame_frequency", 1);
    host.answer("call_CanShowInterstitialAds", true);
    sitDown(CityType::TwoSeats);
    stackInstantWin(kUserSlot);
    playUntilNext(EndMatch);
    sendToClient(makeMessage(CheckShowRatingPopupAnswer).add("result", 1).add("rating_condition", "streak"));
    // Longer than the 10.8 seconds measured above from the end of a match to the break, so an
    // advertisement would have had time to come.
    player.wait(14);
    EXPECT_TRUE(shown<RatingPopup>());
    EXPECT_EQ(host.count("call_ShowInterstitialAds"), 0);
}

}  // namespace
}  // namespace quav::test
