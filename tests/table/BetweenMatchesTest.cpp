// Another bet, running out of money, and leaving.

#include <functional>

#include "bridge/AdsManager.h"
#include "bridge/HostCallbacks.h"
#include "channel/MessageSender.h"
#include "common/Calendar.h"
#include "common/Globals.h"
#include "engine/ui/Widget.h"
#include "popups/ContinueToPlayConfirmPopup.h"
#include "popups/GetMoneyToPlayPopup.h"
#include "support/game/MoneyTrace.h"
#include "table/TableSceneTest.h"

namespace quav::test {
namespace {

// Checks what happens to seat, bet and money between two matches: changing the bet, going broke,
// being paid by video or bonus while a match is settled, and leaving. Most cases stack a hand that
// wins at the deal, so a match ends quickly with a known winner, and then compare the server's
// balance with what the table shows. Others count the messages sent, to tell a new seat from a
// kept one or one exit from two. The player object drives the game where its automatic answers are
// welcome; single presses are used where the test must decide.
class BetweenMatchesTest : public TableSceneTest {
protected:
    // In the open popup; returns that bet.
    double slideToLowestBet() {
        const engine::Node& slider = *shown("SliderBet");
        tap(slider.toWorld({1, slider.size().height / 2}));
        run(0.5);
        return amountsFor(s_betRange, 0, 1, money()).front();
    }
};

// The other seat's instant win costs the user five bets, which shows that the new bet is the one
// in force. Two seat requests for three matches mean that sitting down and the bet change each
// made one, and the repeated bet none.
TEST_F(BetweenMatchesTest, AnotherBetIsPlayedAtTheSameTable) {
    sitDown(CityType::TwoSeats, 1'000'000);
    playInstantWin(1);
    const GPVorlScene* before = table();
    press("ButtonChooseBet");
    const double bet = slideToLowestBet();
    press("ButtonContinue");
    EXPECT_EQ(textOf("TextBet"), dollars(bet));

    const double moneyBefore = money();
    playInstantWin(1);
    EXPECT_EQ(table(), before);
    EXPECT_EQ(money(), moneyBefore - 5 * bet);

    // The same bet again needs no new seat.
    press("ButtonChooseBet");
    press("ButtonContinue");
    playUntilNext(PlayerHandCard);
    EXPECT_EQ(count(FlightNowRequest), 2);
    EXPECT_EQ(count(StartGameRequest), 3);
}

TEST_F(BetweenMatchesTest, TheServerCanStillSendTheUserAwayAfterABetChange) {
    sitDown(CityType::TwoSeats, 1'000'000);
    playInstantWin(1);
    press("ButtonChooseBet");
    slideToLowestBet();
    press("ButtonContinue");
    // Emptied only after Continue, so the bet was affordable when it was chosen.
    setBalance(0);
    waitForScene(SceneID::Lobby);
}

TEST_F(BetweenMatchesTest, LeavingWorksAfterTheNewBetWasRefused) {
    sitDown(CityType::TwoSeats, 1'000'000);
    playInstantWin(1);
    press("ButtonChooseBet");
    // The slider is moved while the balance is still full; the balance then drops to one below the
    // chosen bet, so the match cannot start.
    setBalance(slideToLowestBet() - 1);
    press("ButtonContinue");
    run(5);
    EXPECT_EQ(count(StartGameRequest), 1);

    press("ButtonCloseState");
    waitForScene(SceneID::Lobby);
}

TEST_F(BetweenMatchesTest, WithNoBetOnOfferContinuingSaysWhatTheTableNeedsAndKeepsTheSeat) {
    sitDown(CityType::TwoSeats, 1'000'000);
    playInstantWin(1);
    // The one bet left asks for a balance of a billion, far above the user's, so the popup has
    // nothing to offer.
    s_betRange = {{0, {{1, {{1e9, {1'000}}}}}}};
    press("ButtonChooseBet");
    press("ButtonContinue");
    run(1);
    EXPECT_EQ(count(FlightNowRequest), 1);
    EXPECT_EQ(count(QuitInGameRequest), 0);
    EXPECT_EQ(textOf("TextContent"), text(TextId::TableNeedsMoney, "$1B"));
    press("ButtonOk");
    EXPECT_TRUE(isSeated());
}

TEST_F(BetweenMatchesTest, ABrokeUserTakesFreeGoldAndMustChooseABetOrLeave) {
    // Losing five bets of 1,000,000 would cost more than the 2,000,000 held, so the seat ends at
    // $0.
    sitDown(CityType::TwoSeats, 1'000'000, 2'000'000);
    stackInstantWin(1);
    // Stops as soon as the offer appears, before the player would answer it by itself.
    player.playUntil([] { return shown<GetMoneyToPlayPopup>() != nullptr; });
    run(0.5);
    EXPECT_EQ(moneyShown(kUserSlot), "$0");
    EXPECT_FALSE(shown("LayoutContinue"));

    press("ButtonGetGold");
    run(2);
    ASSERT_GE(money(), 1000);
    EXPECT_EQ(moneyShown(kUserSlot), dollars(money()));
    pressBack();
    ASSERT_TRUE(shown<ContinueToPlayConfirmPopup>());

    press("ButtonContinue");
    playUntilNext(PlayerHandCard);
    // The bet of the new match must be one that the small new balance allows.
    EXPECT_THAT(amountsFor(s_betRange, 0, 1, money()), testing::Contains(server().matchBundle.bet));
}

TEST_F(BetweenMatchesTest, AVideoPaidDuringTheSettlementReachesTheSeatOnceItEnds) {
    sitDown(CityType::TwoSeats);
    // Before the settlement's figures are taken, and once they are, before the seats are paid.
    for (const double paidAfter : {0.0, 1.5}) {
        SCOPED_TRACE(paidAfter);
        stackInstantWin(kUserSlot);
        playUntilNext(EndMatch);
        const MoneyTrace trace(player);
        player.wait(paidAfter);
        // Read before the video is reported, so the later comparison shows that the reward reached
        // the server's balance.
        const double settled = money();
        HostCallbacks::watchVideoCompleted(static_cast<int>(VideoAdsRequestSourceEnum::BonusMoney));
        player.playUntilBreak();
        player.wait(3);
        EXPECT_GT(money(), settled);
        trace.expectRisingTo(money());
    }
}

TEST_F(BetweenMatchesTest, AnHourlyBonusClaimedDuringTheSettlementWaitsForIt) {
    sitDown(CityType::TwoSeats);
    // Claimed before the settlement's figures are taken, and once they are, before the seats are paid.
    for (const double claimedAfter : {0.0, 1.5}) {
        SCOPED_TRACE(claimedAfter);
        clock.advance(kSecondsPerHour);
        stackInstantWin(kUserSlot);
        // True in the second round, where the first match has ended. Continue is pressed before
        // the reward is requested, while no popup covers it.
        if (TablePlayer::isInBreak()) {
            player.press("ButtonContinue");
        }
        // The reward's popup waits over the whole match.
        MessageSender::requestHourlyBonus();
        // Waits without gestures, since an acting player would accept the reward's popup too
        // early. The stacked win ends the match without a move from the user, and stepping by
        // single frames stops the loop close to the message.
        for (const int ended = count(EndMatch); count(EndMatch) == ended;) {
            ASSERT_LT(player.secondsPlayed(), 600);
            player.wait(kFrame);
        }
        const std::string before = moneyShown(kUserSlot);
        const MoneyTrace trace(player);
        player.wait(claimedAfter);
        tap(*shown("ButtonGetGold"));
        player.wait(0.5);
        // The seat waits for the payments; the client's figure holds the reward and the match.
        EXPECT_EQ(moneyShown(kUserSlot), before);
        EXPECT_EQ(UserData::getInstance()->getMoney(), money());
        player.playUntilBreak();
        player.wait(3);
        trace.expectRisingTo(money());
    }
}

// Two payments, the second landing while the seat still counts the first; each way at a table of its own.
TEST(BetweenMatches, ASecondPaymentCountsOnFromWhatTheSeatShows) {
    using Deed = std::function<void(TableGame&, TablePlayer&)>;
    const auto press = [](const char* button) {
        return [button](TableGame&, TablePlayer& player) { player.press(button); };
    };
    const struct {
        const char* way;
        double bet;
        double balance;
        Deed first;
        Deed second;
    } ways[] = {
        // Broke, with the offer up.
        {"the offer's video, then its gold", 1'000'000, 2'000'000, press("ButtonViewAds"),
         press("ButtonGetGold")},
        // In the break.
        {"the hourly reward, then a video reported late", TableGame::kBet, TableGame::kMoney,
         [](TableGame& game, TablePlayer& player) {
             game.clock.advance(kSecondsPerHour);
             player.wait(2);
             player.press("ButtonHourlyBonus");
             player.wait(1);
             player.press("ButtonGetGold");
         },
         [](TableGame&, TablePlayer&) {
             HostCallbacks::watchVideoCompleted(static_cast<int>(VideoAdsRequestSourceEnum::BonusMoney));
         }},
    };
    // Each way gets a fresh game, so neither money nor bonus time carries over. The first loses
    // five bets of 1,000,000 from 2,000,000 and ends at the offer; the second loses 50,000 of
    // 20,000,000 and reaches the break, hence the two conditions below.
    for (const auto& [way, bet, balance, first, second] : ways) {
        SCOPED_TRACE(way);
        TableGame game;
        game.host.setRemote("function_time_bonus_enable", false);
        game.host.playVideosAtOnce();
        TablePlayer player(game);
        player.setLongestFrame(0.2);
        game.sitDown(CityType::TwoSeats, bet, balance);
        game.stackNextDeal({.hands = {"", TableGame::kWinningHand}, .firstSlot = 1});
        player.playUntil([] { return TableGame::shown<GetMoneyToPlayPopup>() || TablePlayer::isInBreak(); });
        player.wait(1);

        const MoneyTrace trace(player);
        const double before = user().getMoney();
        first(game, player);
        // Waits until the first payment is in the client's figure, then a little longer, so the
        // second arrives while the seat is still counting.
        player.playUntil([&] { return user().getMoney() != before; });
        player.wait(0.3);
        second(game, player);
        player.wait(3);
        trace.expectRisingTo(money());
    }
}

TEST_F(BetweenMatchesTest, TheQuitButtonTellsOfTheLobbyFromTheSixthMatchOn) {
    sitDown(CityType::TwoSeats);
    // The two matches below are then the fifth, without the mark, and the sixth, with it.
    s_startMatchCount = 4;
    for (const bool marked : {false, true}) {
        playInstantWin(kUserSlot);
        EXPECT_EQ(shown("LayoutButtonQuit")->descendantByName("ImageNotify")->isVisible(), marked);
    }
}

TEST_F(BetweenMatchesTest, LeavingBeforeTheDealIsAtOnceAndFree) {
    sitDown(CityType::FourSeats);
    // Stops at the request to start, before the hands are dealt, so there is no match to wait for.
    playUntilNext(StartGameRequest);
    pressBack();
    waitForScene(SceneID::Lobby);
    EXPECT_EQ(count(PlayerHandCard), 0);
    EXPECT_FALSE(isSeated());
}

TEST_F(BetweenMatchesTest, LeavingDuringAMatchWaitsForItsEndAndCanBeTakenBack) {
    sitDown(CityType::TwoSeats);
    playUntilNext(DealCardFinishRequest);
    pressBack();
    EXPECT_EQ(textOf("TextContent"), text(TextId::LeaveAfterMatch));
    press("ButtonOk");
    // Takes the wish to leave back, so the match ends in an ordinary break with the user still
    // seated.
    press("ButtonOpenState");
    player.playUntilBreak();

    playUntilNext(DealCardFinishRequest);
    press("ButtonCloseState");
    player.playUntil([] { return !table(); });
    // Both matches ran to their end, and the single quit request belongs to the second: the
    // withdrawn one sent none.
    EXPECT_EQ(count(EndMatch), 2);
    EXPECT_EQ(count(QuitInGameRequest), 1);
    EXPECT_FALSE(isSeated());
}

TEST_F(BetweenMatchesTest, TheLobbyOpensOnceWhetherOrNotTheExitInterstitialIsReported) {
    host.setRemote("function_ads_show_exit_game_enable", true);
    host.answer("call_CanShowInterstitialAds", true);
    for (const bool reported : {true, false}) {
        sitDown(CityType::TwoSeats);
        const int visits = count(UserProfileRequest);
        pressBack();
        // Pressed twice on purpose: the second press must not open the lobby again.
        pressBack();
        run(0.5);
        EXPECT_TRUE(table());
        if (reported) {
            HostCallbacks::interstitialHide(AdPlacement::kExitInGame, true);
        }
        // Without a report the lobby still opens, within 1.7 seconds of leaving, counting the half
        // second above.
        run(reported ? 0.7 : 1.2);
        EXPECT_FALSE(table());
        // Long enough for a late second opening to show up as another profile request.
        run(6);
        EXPECT_EQ(count(UserProfileRequest), visits + 1);
    }
}

}  // namespace
}  // namespace quav::test
