/*
 * Plays matches at a jackpot table and checks when the fee is charged, who takes the pot, and what
 * leaving costs. The fixture sits down in its constructor, so each test begins at a table just
 * entered, before any fee is paid. The tests stack deals to decide the winner, play on to a given
 * server message, and count messages to prove that nothing happened twice.
 */
#include <algorithm>
#include <vector>

#include "common/Globals.h"
#include "common/UserData.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"
#include "popups/NotifyPopup.h"
#include "server/profile/LevelProgress.h"
#include "table/GPVorlScene.h"
#include "table/TableSceneTest.h"

namespace quav::test {
namespace {

class JackpotRoundTest : public TableSceneTest {
protected:
    JackpotRoundTest() { sitDown(CityType::Jackpot, kHighBet); }

    static constexpr double kHighBet = 1'000'000;
    // Read anew at each call, since s_jackpotRequire can change while the game runs.
    static double fee() { return s_jackpotRequire.giveJackpotMoney; }
    static bool mayChangeBet() { return shown<engine::Widget>("ButtonChooseBet")->isEnabled(); }
};

TEST_F(JackpotRoundTest, NothingIsChargedUntilTheRulesHaveBeenDismissed) {
    run(10);
    EXPECT_TRUE(shown<NotifyPopup>());
    EXPECT_EQ(money(), kMoney);

    press("ButtonOk");
    run(5);
    EXPECT_EQ(moneyShown(kUserSlot), dollars(kMoney - fee()));
    // All four seats pay into the pot, but the user's balance falls by one fee only.
    EXPECT_EQ(textOf("TextJackpotMoney"), dollars(4 * fee()));
}

TEST_F(JackpotRoundTest, WinningThePotCountsAsAWinAndLeavesTheClientWithTheServersFigures) {
    // Two wins in a row take the pot. Between them the round is still open, so the bet stays
    // locked.
    playInstantWin(kUserSlot);
    EXPECT_FALSE(mayChangeBet());
    playInstantWin(kUserSlot);
    ASSERT_EQ(count(ClaimJackpot), 1);

    const UserData& user = *UserData::getInstance();
    EXPECT_EQ(user.getMoney(), money());
    EXPECT_EQ(user.getLevel(), LevelProgress::ofUser().level);
    EXPECT_EQ(user.getLevelExp(), LevelProgress::ofUser().experience);
    EXPECT_EQ(moneyShown(kUserSlot), dollars(money()));
    EXPECT_EQ(s_winNumber, 2);
    EXPECT_EQ(s_loseNumber, 0);

    EXPECT_EQ(textOf("TextJackpotMoney"), "$0");
    EXPECT_FALSE(table()->inRound());
    EXPECT_TRUE(mayChangeBet());
}

TEST_F(JackpotRoundTest, ASecondContinueChargesNoSecondFee) {
    // Another seat wins, so the pot stays and the round goes on into a second match.
    playInstantWin(1);
    const double before = money();
    // While the start is awaited, while the server prepares it, and while the fees fly.
    for (const double wait : {0.2, 0.5, 1.0, 0.0}) {
        table()->onContinue();
        run(wait);
    }
    playUntilNext(PlayerHandCard);
    // One request belongs to the match already played, and one to all four calls above together.
    EXPECT_EQ(count(StartGameRequest), 2);
    EXPECT_EQ(money(), before - fee());
}

TEST_F(JackpotRoundTest, AUserWhoCannotPayTheFeeIsToldAndMayTryAgain) {
    playInstantWin(1);
    // One short of the fee is refused, while a balance of exactly the fee is enough and ends at 0.
    setBalance(fee() - 1);
    press("ButtonContinue");
    run(1);
    EXPECT_EQ(textOf("TextContent"),
              text(TextId::TableNeedsMoney, GameUtils::MoneyFormatShortCut(fee(), "$")));

    setBalance(fee());
    playUntilNext(PlayerHandCard);
    EXPECT_EQ(money(), 0);
}

TEST_F(JackpotRoundTest, LeavingDuringARoundIsAskedAboutFirst) {
    playInstantWin(1);
    pressBack();
    EXPECT_EQ(textOf("TextContent1"), text(TextId::LeaveJackpotQuestion));
    press("ButtonNo");
    // Time enough for a new match or an exit to begin by mistake; refusing to leave must keep the
    // user in the break.
    run(3);
    ASSERT_TRUE(TablePlayer::isInBreak());

    pressBack();
    press("ButtonYes");
    waitForScene(SceneID::Lobby);
    EXPECT_FALSE(isSeated());
}

TEST_F(JackpotRoundTest, LeavingInTheFrameWhenTheFeeFallsDueIsFree) {
    run(3);
    // Short frames make the player stop close to the moment when MatchInfo arrives.
    player.setLongestFrame(kFrame);
    playUntilNext(MatchInfo);
    engine::input().pressKey(engine::Key::Back);
    // A single frame one second long, so the key and the charge fall due in the same frame.
    // Leaving must win, with the balance untouched.
    step(1);
    EXPECT_FALSE(isSeated());
    EXPECT_EQ(money(), kMoney);
    waitForScene(SceneID::Lobby);
}

TEST_F(JackpotRoundTest, OnceTheFeeIsPaidLeavingWaitsForTheMatch) {
    stackInstantWin(kUserSlot);
    playUntilNext(GiveJackpot);
    press("ButtonCloseState");
    press("ButtonYes");
    EXPECT_EQ(textOf("TextContent"), text(TextId::LeaveAfterMatch));

    // The table is gone only once the match has ended. One EndMatch and one GiveJackpot show that
    // this match was played out and no other was paid for.
    player.playUntil([] { return !table(); });
    EXPECT_EQ(count(EndMatch), 1);
    EXPECT_EQ(count(GiveJackpot), 1);
}

TEST_F(JackpotRoundTest, AStreaksHurriedFlickerKeepsItsBeatThoughDrawnSeldomAndIsNoWork) {
    // The beat is longer than a paced frame and no multiple of it, so frames of 0.1 alone would
    // miss it.
    constexpr double kBeat = 0.12;
    constexpr double kPacedFrame = 0.1;
    playInstantWin(kUserSlot);
    ASSERT_TRUE(TablePlayer::isInBreak());
    const auto* background = engine::findNode<engine::Sprite>(shown("LayoutJackpot"), "bg");
    engine::Engine& engine = engine::Engine::current();
    // Clears the work noted so far, so that only the flicker can make a frame busy below.
    engine.takeWork();

    // As a loop that draws ornaments 10 times a second and wakes for each timer, never sooner than a frame.
    const engine::SpriteFrame* picture = background->frame();
    std::vector<double> changes;
    int busyFrames = 0;
    for (double time = 0; time < 5;) {
        // A change due in 0.12 seconds is met by a frame of 0.1 and another of about 0.02, instead
        // of being drawn late at 0.2.
        const double frame = std::max(kFrame, std::min(kPacedFrame, engine.secondsToNextChange()));
        step(frame);
        time += frame;
        busyFrames += engine.takeWork() ? 1 : 0;
        if (background->frame() != picture) {
            picture = background->frame();
            changes.push_back(time);
        }
    }
    // Five seconds hold about 5 / 0.12 = 41 beats.
    ASSERT_GE(changes.size(), 40);
    for (std::size_t beat = 1; beat < changes.size(); ++beat) {
        // Each change is measured from the first, not from the one before, so small delays that
        // add up would fail: the tenth after it is due at 1.2 seconds.
        EXPECT_NEAR(changes[beat] - changes[0], kBeat * static_cast<double>(beat), kFrame) << "beat " << beat;
    }
    EXPECT_EQ(busyFrames, 0);
}

}  // namespace
}  // namespace quav::test
