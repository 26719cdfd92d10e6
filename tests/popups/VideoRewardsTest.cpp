/*
 * Climbs the ladder of timed gifts in the lobby and at the table, and compares the money that the
 * popups count, the lobby or seat shows and the server holds. A claim goes to the server, whose
 * answer opens a RewardPopup; the client's own total follows a frame later, and several tests act
 * in exactly that gap. Time has two sides: the clock is moved to let waits pass, and then frames
 * must run before the count-downs notice. Most tests start from a ladder that is already open,
 * with 100,000 in hand.
 */
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "channel/Message.h"
#include "channel/MessageHandler.h"
#include "channel/MessageSender.h"
#include "channel/ServerManager.h"
#include "channel/Slot.h"
#include "common/Calendar.h"
#include "common/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyInfoUserBoard.h"
#include "lobby/LobbyScene.h"
#include "popups/GetMoneyToPlayPopup.h"
#include "popups/RewardPopup.h"
#include "popups/VideoRewardsPopup.h"
#include "popups/YesNoConfirmPopup.h"
#include "server/services/SvrTimeBonus.h"
#include "support/game/CountDown.h"
#include "support/game/CountTrace.h"
#include "support/game/Shortcuts.h"
#include "support/game/TableGame.h"
#include "support/game/TablePlayer.h"

namespace quav::test {
namespace {

using ::testing::ElementsAre;

constexpr double kMoney = 100'000;
// Equal to count_down_time in the ladder below, so that waiting this long just makes the next step
// due.
constexpr double kWait = 300;

// Three steps and a lottery, once a day. The wait for the third step is the first that may be skipped.
constexpr const char* kLadder = R"([{
    "lv": 0, "max_step": 3, "reward_moneys": [1000, 2000, 3000], "count_down_time": 300, "skippable_step": 2,
    "bonus_reward_moneys": [{"ratio": 1, "money": 7000}, {"ratio": 0, "money": 9000}], "max_round": 1}])";

// Configures the ladder and the host's ads before launching, and hands each test an open ladder
// with its first step ready to claim.
class VideoRewards : public LobbyFixture {
protected:
    VideoRewards() {
        host.setRemote("function_time_bonus_master_json", kLadder);
        host.playVideosAtOnce();
        host.answer("call_CanShowInterstitialAds", true);
        launchToQuietLobby(kMoney);
        openLadder();
    }

    void openLadder() {
        press("ButtonVideoBonusReward");
        run(1);
    }
    static bool isOpen() { return shown<VideoRewardsPopup>() != nullptr; }

    // What each row says of its gift.
    static std::vector<std::string> rows() {
        std::vector<std::string> amounts;
        for (engine::Node* row : shown<engine::ListView>("ListViewContent")->items()) {
            // The same label holds a step's amount, the word for a claimed step, or the lottery's
            // highest prize.
            amounts.push_back(engine::findNode<engine::Text>(row, "LabelText2")->text());
        }
        return amounts;
    }
    static std::string claimLabel() {
        return engine::findNode<engine::Text>(shown("ButtonGet"), "LabelText")->text();
    }

    // Lets that much time pass on the calendar, and the count-downs notice.
    void wait(double seconds) {
        clock.advance(seconds);
        // A little over a second, so that a count-down that looks once a second has had its turn.
        run(1.1);
    }
    // Goes on until an interstitial that follows would have come and gone.
    void takeReward() {
        press("ButtonGetGold");
        run(2.5);
    }
    void claim() {
        press("ButtonGet");
        takeReward();
    }
    // Claims 1000 and 2000 and stops at the third step, the first whose wait a video may skip. The
    // player then has 103,000.
    void climbToTheSkippableStep() {
        claim();
        wait(kWait);
        claim();
    }
    // The video has to be confirmed first. The host plays it at once, and the time after it lets
    // the reward appear.
    void watchVideo() {
        press("ButtonVideo");
        press("ButtonYes");
        run(1.5);
    }
    int interstitials() const { return host.count("call_ShowInterstitialAds"); }
};

// The money runs 100,000, 101,000, 103,000 and 106,000 over the three steps, 113,000 with the
// lottery, and 114,000 after the first claim of the next day.
TEST_F(VideoRewards, AWholeDayWithAWaitASkipTheLotteryAndMidnight) {
    const std::string claimed = text(TextId::LadderClaimed);
    // The lottery's row advertises 9.000, its highest prize, though that has a ratio of 0 and the
    // draw always gives 7.000.
    EXPECT_THAT(rows(), ElementsAre("+1.000", "+2.000", "+3.000", "9.000"));
    claim();
    expectMoney(kMoney + 1000);
    EXPECT_THAT(rows(), ElementsAre(claimed, "+2.000", "+3.000", "9.000"));

    // A wait that no video shortens: the server refuses, and the button works again afterwards.
    EXPECT_THAT(claimLabel(), ::testing::StartsWith("00:04:5"));
    EXPECT_FALSE(shown("ButtonVideo"));
    press("ButtonGet");
    EXPECT_FALSE(shown<RewardPopup>());
    wait(kWait);
    EXPECT_EQ(claimLabel(), text(TextId::LadderClaim));
    claim();
    expectMoney(kMoney + 3000);
    EXPECT_EQ(interstitials(), 2);

    EXPECT_FALSE(shown("ButtonGet"));
    watchVideo();
    takeReward();
    expectMoney(kMoney + 6000);
    // The two interstitials followed the two plain claims; a reward earned with a video brings
    // none.
    EXPECT_EQ(interstitials(), 2) << "none after a video";

    // The lottery's wait could be skipped too, but runs out.
    EXPECT_TRUE(shown("ButtonVideo"));
    wait(kWait);
    EXPECT_FALSE(shown("ButtonVideo"));
    press("ButtonGet");
    run(1);
    press("ButtonOpen");
    run(4);
    EXPECT_EQ(textOf("LabelValue"), "+7.000");
    // The prize is on show but not yet counted in: the popup still has the total from before it.
    EXPECT_EQ(textOf("TextBMMoneyUser"), "106.000");
    // Back takes the prize as the button would, so nothing is lost by leaving this way.
    pressKey(engine::Key::Back);
    run(2);
    expectMoney(kMoney + 13'000);
    // With max_round at 1 the day is over: no rows are left, and a notice takes the place of the
    // reset count-down.
    EXPECT_TRUE(shown("LabelNotice3"));
    EXPECT_FALSE(shown("PanelResetInfo"));
    EXPECT_THAT(rows(), ElementsAre());

    press("ButtonClose");
    ASSERT_FALSE(isOpen());
    expectMoney(kMoney + 13'000);
    EXPECT_FALSE(shown("ImageGlow0")) << "the gift stirs when the day's rounds are over";

    // The gift asks again for the new day's ladder, untouched.
    clock.set(GameUtils::getStartTimeOfNextDay(GameUtils::now()));
    run(1.1);
    EXPECT_TRUE(shown("ImageGlow0")) << "the gift is still on a new day";
    openLadder();
    EXPECT_THAT(rows(), ElementsAre("+1.000", "+2.000", "+3.000", "9.000"));
    claim();
    expectMoney(kMoney + 14'000);
}

// The second wait builds on the first: its reach() lets the first one pass and claims the step
// behind it. That is why the order of the table matters.
TEST_F(VideoRewards, AWaitCountsTheClocksSecondsOnTimeAndAsNoWork) {
    const struct {
        const char* wait;
        std::function<void()> reach;
        std::function<std::string()> label;
    } kWaits[] = {
        {"on the claim button", [this] { claim(); }, claimLabel},
        {"that a video skips",
         [this] {
             wait(kWait);
             claim();
         },
         [] { return engine::findNode<engine::Text>(shown("ButtonVideo"), "LabelTextCountDown")->text(); }},
    };
    for (const auto& [wait, reach, label] : kWaits) {
        SCOPED_TRACE(wait);
        reach();
        // The result is the number of frames that did work while counting, which has to be none.
        EXPECT_EQ(expectCountsTheClocksSeconds(*this, label), 0) << "frames that did work";
    }
}

// Opened at either end of a second, the reset and the row's wait change in the same frame, so that what lies
// between them stays as it was.
TEST_F(VideoRewards, TheResetAndTheWaitTickTogether) {
    const struct {
        const char* wait;
        std::function<void()> reach;
        const char* button;
        const char* label;
    } kWaits[] = {
        {"on the claim button", [this] { claim(); }, "ButtonGet", "LabelText"},
        {"that a video skips",
         [this] {
             wait(kWait);
             claim();
         },
         "ButtonVideo", "LabelTextCountDown"},
    };
    for (const auto& [wait, reach, button, label] : kWaits) {
        reach();
        for (const int intoTheSecondMs : {300, 700}) {
            SCOPED_TRACE(::testing::Message()
                         << wait << ", opened " << intoTheSecondMs << " ms into a second");
            press("ButtonClose");
            // Moves to the start of the next whole second, then 0.3 or 0.7 seconds into it, so
            // that the ladder opens at a known point between two ticks.
            clock.set(GameUtils::getCurrentTimestamp() / 1000 + 1);
            clock.advance(intoTheSecondMs / 1000.0);
            openLadder();
            std::optional<int> apart;
            for (int frame = 0; frame < 5 * 60; ++frame) {
                step();
                if (auto* waitShown = shown(button)) {
                    // If the reset shows 01:00:00 and the wait 00:04:30, they are 3330 seconds
                    // apart, and still are once both have ticked. Should the reset tick a frame
                    // earlier, that frame would give 3329.
                    const int now = secondsIn(textOf("LabelResetCountdown")) -
                                    secondsIn(engine::findNode<engine::Text>(waitShown, label)->text());
                    if (apart && *apart != now) {
                        ADD_FAILURE() << "frame " << frame << ": " << *apart << " s apart, then " << now;
                        break;
                    }
                    apart = now;
                }
            }
            // Without this the loop would pass when the button never appears and nothing is
            // compared.
            EXPECT_TRUE(apart) << "the wait was never shown";
        }
    }
}

// The clock jumps a second just as the request to skip is handled, so the request and its handling
// fall into different seconds. The step must be paid all the same: 1000 + 2000 + 3000.
TEST_F(VideoRewards, AVideoIsNotLostWhenTheSecondTicksOver) {
    climbToTheSkippableStep();
    MessageHandler::getInstance()->registerHandleMessage(this, MessageID::VideoRewardSkipRequest,
                                                         [this](auto&&...) { clock.advance(1); });
    watchVideo();
    MessageHandler::getInstance()->unregisterHandleMessage(this);
    takeReward();
    expectMoney(kMoney + 6000);
}

TEST_F(VideoRewards, NoVideoPlaysUnlessOneIsReadyAndWanted) {
    climbToTheSkippableStep();
    press("ButtonVideo");
    // The question names the gift of the step that the video would unlock.
    EXPECT_EQ(textOf("TextContent2"), text(TextId::SkipWaitStep, "$3.000"));
    press("ButtonNo");

    host.answer("call_IsRewardedAdsAvailable", false);
    press("ButtonVideo");
    // Videos are still unavailable here, so the second alert shows that a missing connection is
    // reported ahead of a missing video.
    host.answer("checkInternet", false);
    press("ButtonVideo");

    EXPECT_FALSE(shown<YesNoConfirmPopup>());
    EXPECT_EQ(host.count("call_ShowRewardedAds"), 0);
    EXPECT_THAT(toldHost("showAlert"), ElementsAre(text(TextId::NoVideo), text(TextId::VideoNeedsInternet)));
}

// Back is pressed while a claim is under way and must not take the ladder from under its reward.
// Once the reward is taken the ladder may close, and the interstitial due after it still comes
// although the ladder is gone.
TEST_F(VideoRewards, ItClosesOnlyOnceTheRewardIsTakenAndWhatFollowsOutlivesIt) {
    press("ButtonGet");
    pressKey(engine::Key::Back);
    run(0.5);
    ASSERT_TRUE(shown<RewardPopup>());

    host.answer("checkInternet", false);
    press("ButtonGetGold");
    pressKey(engine::Key::Back);
    run(0.3);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(interstitials(), 0);
    run(2);
    EXPECT_EQ(interstitials(), 1);
    EXPECT_THAT(toldHost("showAlert"), ElementsAre(text(TextId::VideoNeedsInternet)));
}

// Money from a video elsewhere arrives while the reward waits. The popup keeps showing 100.000,
// and the count starts there and ends at the server's full total.
TEST_F(VideoRewards, TheLadderCountsFromWhatItShowsThoughAVideoWasPaidBehindIt) {
    press("ButtonGet");
    run(1);
    MessageSender::requestBonusMoneyWatchVideo();
    run(0.5);
    EXPECT_EQ(textOf("TextBMMoneyUser"), "100.000");
    tap(*shown("ButtonGetGold"));
    expectCount(kMoney, SvrUserProfile::getMoney());
    // Makes sure that the other video really was paid; otherwise the count above would prove
    // nothing.
    EXPECT_GT(SvrUserProfile::getMoney(), kMoney + 1000);
}

TEST_F(VideoRewards, ARewardClaimedInTheFrameAfterItAppearsCountsToWhatItPaid) {
    // The claim's answer opens the reward; the client's figure comes with an answer in the next frame.
    tapInOneFrame(*shown("ButtonGet"));
    step();
    ASSERT_TRUE(shown<RewardPopup>());
    tapInOneFrame(*shown("ButtonGetGold"));
    expectCount(kMoney, kMoney + 1000);
}

TEST_F(VideoRewards, AClaimShowsInTheMoneyThoughTheLadderIsGoneBeforeItsAnswer) {
    // The position is taken first, and then touch and Back go in without a frame between them, so
    // that the ladder has sent its claim but is gone before the answer.
    const engine::Vec2 button = shown("ButtonGet")->worldBox().center();
    engine::input().touchDown(button);
    engine::input().touchUp(button);
    engine::input().pressKey(engine::Key::Back);
    step(0.5);
    EXPECT_FALSE(isOpen());
    expectMoney(kMoney + 1000);
}

// The skip reaches the server while the ladder is closing, so nothing is paid yet and the total
// stays at 103,000. On the next visit the step is claimed without any wait, which shows that the
// skip was kept.
TEST_F(VideoRewards, AVideoReportedWhileTheLadderClosesLeavesItsGiftForTheNextVisit) {
    climbToTheSkippableStep();
    pressKey(engine::Key::Back);
    MessageSender::requestVideoRewardSkip();
    run(0.5);
    expectMoney(kMoney + 3000);
    openLadder();
    claim();
    expectMoney(kMoney + 6000);
}

// The topmost gift of the ladder, or that one.
bool stirs(const engine::Node* gift = RunningGame::shown("ButtonVideoBonusReward")) {
    // Without an argument the gift is looked up at each call, so it is the one on top at that
    // moment.
    return gift->descendantByName("ImageGlow0")->isShown();
}

// What the gift of the ladder does once a step's wait has passed while the window was minimised.
std::string giftAfterTheBackground(RunningGame& game) {
    // Serves the lobby and the table alike. The game is away for 600 seconds, twice the wait, and
    // the sentence describing the gift before and after is printed as well as returned, so that
    // tests compare it whole.
    game.run(1);
    const bool stirredBefore = stirs();
    game.minimise(2 * kWait);
    game.run(1.5);
    const std::string seen =
        fmt::format("the gift: {} before, {} after {:.0f} s in the background",
                    stirredBefore ? "stirring" : "still", stirs() ? "stirring" : "still", 2 * kWait);
    std::printf("%s\n", seen.c_str());
    return seen;
}

TEST_F(VideoRewards, TheGiftStirsOnceAStepsWaitHasPassedInTheBackground) {
    // The claim starts a wait. Without it a step would be ready and the gift would be stirring
    // from the start.
    claim();
    press("ButtonClose");
    EXPECT_EQ(giftAfterTheBackground(*this),
              "the gift: still before, stirring after 600 s in the background");
}

TEST_F(VideoRewards, TheGiftFollowsTheClockBothWays) {
    claim();
    press("ButtonClose");
    // Frames take time on the clock too, which is why the first try stops 20 seconds short: the
    // claim and this second must not use up the margin.
    const auto stirsAfter = [&](double seconds) {
        clock.advance(seconds);
        run(1.1);
        return stirs();
    };
    EXPECT_FALSE(stirsAfter(kWait - 20));
    EXPECT_TRUE(stirsAfter(20));
    // Set back before the step's time, the step cannot be taken.
    EXPECT_FALSE(stirsAfter(-kSecondsPerHour));
    EXPECT_TRUE(stirsAfter(kSecondsPerHour));
}

TEST_F(VideoRewards, TheResetTurnsRedInItsLastHalfHourAndStopsAtZero) {
    const auto midnight = GameUtils::getStartTimeOfNextDay(GameUtils::now());
    const auto isRedWith = [&](int secondsLeft) {
        // The clock goes on for 1.1 seconds before the colour is read, so 1802 leaves about
        // 1800.9, still above half an hour, while 1799 is below it. At -5 the day has already
        // turned, and the display stays at zero instead of going negative.
        clock.set(midnight - secondsLeft);
        run(1.1);
        return shown("LabelResetCountdown")->tint().g == 0;
    };
    EXPECT_FALSE(isRedWith(1802));
    EXPECT_TRUE(isRedWith(1799));
    EXPECT_TRUE(isRedWith(-5));
    EXPECT_EQ(textOf("LabelResetCountdown"), "00:00:00");
}

// The ladder is filled directly, as the configured one is too short to scroll. At step 6 of eight
// the claim button must lie inside the visible part of the list.
TEST_F(VideoRewards, ALongLadderOpensAtItsCurrentStep) {
    const std::vector<double> amounts{1, 2, 3, 4, 5, 6, 7, 8};
    shown<VideoRewardsPopup>()->setData(
        JsonObject().add("enable", true).add("current_step", 6).add("data", amounts).document(), false);
    EXPECT_EQ(rows().size(), amounts.size());
    EXPECT_TRUE(shown("ListViewContent")->worldBox().contains(shown("ButtonGet")->worldPosition()));
}

// Another reward waits, or another board opens, while a step of the ladder is claimed.
class LadderAmongRewards : public LobbyFixture {
protected:
    LadderAmongRewards() {
        host.setRemote("function_time_bonus_master_json", kLadder);
        launchToQuietLobby(kMoney);
        // An hour on, the hourly bonus is due and its button can be pressed.
        clock.advance(kSecondsPerHour);
        run(1.5);
    }

    // The ladder opens with an answer in the same frame as the other.
    void openLadderWith(std::string_view other) {
        // Both taps go in before the same frame. The ladder is asked for last and comes to lie
        // above the other popup.
        tapInOneFrame(*shown(other));
        tapInOneFrame(*shown("ButtonVideoBonusReward"));
        step();
        ASSERT_TRUE(shown<VideoRewardsPopup>());
    }
    // The claim's answer opens the reward over the ladder; the client's figure comes in the next frame.
    void claimStep() {
        tapInOneFrame(*shown("ButtonGet"));
        step();
        ASSERT_TRUE(shown<RewardPopup>());
    }
    static double moneyIn(engine::Node* holder, std::string_view label) {
        return amountIn(engine::findNode<engine::Text>(holder, label)->text());
    }
    // Beneath the popups that lie on the lobby.
    static double lobbysMoney() {
        // Searching from the scene's root avoids the label of the same name in a popup above it,
        // which may show another total.
        return moneyIn(shown<LobbyScene>()->childByName("Root"), "TextBMMoneyUser");
    }
    static double profilesMoney() { return moneyIn(shown<LobbyInfoUserBoard>(), "LabelMoney"); }
};

// Two rewards are pending, 50,000 from the hourly bonus and 1000 from the step. Each popup has to
// count in its own, and the lobby holds back its figure until the one beneath is taken too.
TEST_F(LadderAmongRewards, AStepClaimedOverAnHourlyBonusCountsOnlyItsOwnRewardUntilTheBonusIsClaimed) {
    openLadderWith("ButtonHourlyBonus");
    claimStep();
    step();
    // The claim's total was asked for at once, though the hourly bonus holds the money.
    EXPECT_EQ(UserData::getInstance()->getMoney(), money());
    // Counts to 101,000 although the client already knows the larger total.
    tapInOneFrame(*shown("ButtonGetGold"));
    expectCount(kMoney, kMoney + 1000);
    std::printf("with the hourly bonus unclaimed, the lobby shows %.0f\n", lobbysMoney());
    EXPECT_EQ(lobbysMoney(), kMoney);

    press("ButtonClose");
    EXPECT_EQ(textOf("ButtonGetGold"), "+50.000");
    tap(*shown("ButtonGetGold"));
    // The last count starts from the lobby's untouched 100,000 and takes in both rewards, 50,000
    // and 1000.
    expectCount(kMoney, kMoney + 51'000);
    expectMoney(kMoney + 51'000);
}

// The step is paid on the server but its reward is not yet taken, so the profile must not give the
// new total away. It lies on top and has to be closed before the reward can be reached.
TEST_F(LadderAmongRewards, TheProfileOpenedOverAStepWaitingForItsClaimShowsTheMoneyBeforeIt) {
    openLadderWith("PanelInfoUser");
    claimStep();
    run(0.5);
    ASSERT_TRUE(shown<LobbyInfoUserBoard>());
    const double profile = profilesMoney();
    const double lobby = lobbysMoney();
    std::printf("with the step unclaimed, the profile opens at %.0f and the lobby shows %.0f\n", profile,
                lobby);
    EXPECT_EQ(profile, kMoney);
    EXPECT_EQ(lobby, kMoney);

    press("ButtonClose");
    tapInOneFrame(*shown("ButtonGetGold"));
    expectCount(kMoney, kMoney + 1000);
    press("ButtonClose");
    expectMoney(kMoney + 1000);
}

// From the lobby, as a window can be minimised only once the game has been launched.
void playToTheBreak(TableGame& game) {
    game.host.setRemote("function_time_bonus_master_json", kLadder);
    game.launchToQuietLobby(TableGame::kMoney);
    game.sitDown(CityType::TwoSeats);
    // A stacked deal is used for the next one, so this has to come before any play.
    game.stackNextDeal({.hands = {TableGame::kWinningHand}});
    TablePlayer(game).playUntilBreak();
}

// Starts in the break after a match, with the ladder open over the table.
class VideoRewardsAtTheTable : public ::testing::Test {
protected:
    VideoRewardsAtTheTable() {
        playToTheBreak(game);
        game.run(1);
        // Read after the match, whose result has changed the money, and before anything is
        // claimed.
        before = SvrUserProfile::getMoney();
        game.press("ButtonVideoBonusReward");
        game.run(1);
    }

    TableGame game;
    double before = 0;
};

TEST_F(VideoRewardsAtTheTable, AGiftIsClaimedBetweenMatches) {
    game.press("ButtonGet");
    game.press("ButtonGetGold");
    game.press("ButtonClose");
    EXPECT_FALSE(TableGame::shown<VideoRewardsPopup>());
    // Server and client are compared separately: the gift must be booked on one and known to the
    // other, with the break still on.
    EXPECT_EQ(SvrUserProfile::getMoney(), before + 1000);
    EXPECT_EQ(UserData::getInstance()->getMoney(), before + 1000);
    EXPECT_TRUE(TablePlayer::isInBreak());
}

TEST_F(VideoRewardsAtTheTable, ARewardClaimedInTheFrameAfterItAppearsCountsToWhatItPaid) {
    tapInOneFrame(*TableGame::shown("ButtonGet"));
    game.step();
    ASSERT_TRUE(TableGame::shown<RewardPopup>());
    tapInOneFrame(*TableGame::shown("ButtonGetGold"));
    // The table's counterpart of the lobby test, counting from what the player had after the
    // match.
    expectCount(game, "TextBMMoneyUser", before, before + 1000);
}

TEST_F(VideoRewardsAtTheTable, TheGiftStirsOnceAStepsWaitHasPassedInTheBackground) {
    game.press("ButtonGet");
    game.press("ButtonGetGold");
    game.press("ButtonClose");
    EXPECT_EQ(giftAfterTheBackground(game), "the gift: still before, stirring after 600 s in the background");
    EXPECT_TRUE(TablePlayer::isInBreak());
}

// A step claimed, whose wait no video skips, and that much later.
void climbPastTheFirstStep(TableGame& game, double later) {
    // Works on the server's side without opening a popup. The caller picks the time that passes
    // afterwards, so the next step can be due or not.
    SvrTimeBonus::initVideoRewardDatas();
    bool lottery = false;
    ASSERT_GT(SvrTimeBonus::claimVideoRewardBonus(lottery), 0);
    game.clock.advance(later);
}

// The next step is due 300 seconds after the claim. At 360 the gift in the offer stirs; set back
// by 120, the clock is at about 240 and the gift must be still again.
TEST(VideoRewardsAtTheTableDuringAMatch, TheMoneyOffersGiftAsksAgainOnceTheClockIsSetBack) {
    TableGame game;
    game.host.setRemote("function_time_bonus_master_json", kLadder);
    game.sitDown(CityType::TwoSeats);
    climbPastTheFirstStep(game, kWait + 60);
    std::vector<JsonObject> offers(1);
    offers[0]
        .add("savior_type", 1)
        .add("savior_status", 1)
        .add("video_reward_enable", true)
        .add("video_reward_available_at", GameUtils::now());
    // The offer is posted as an answer, so the player need not run out of money first.
    sendToClient(makeMessage(MessageID::ShowGoldBonusPopupAnswer)
                     .add("result", 1)
                     .add("savior_list", offers)
                     .document());
    game.run(1);
    const auto* offer = TableGame::shown<GetMoneyToPlayPopup>();
    ASSERT_TRUE(offer);
    // The gift is searched for inside the offer, as the table may have one of the same name.
    const bool before = stirs(offer->descendantByName("ButtonVideoBonusReward"));

    // Before the step's time again, though after the offer's answer.
    game.clock.advance(-120);
    game.run(1.5);
    const bool after = stirs(offer->descendantByName("ButtonVideoBonusReward"));
    std::printf("the offer's gift: %s, then %s once the clock is set back\n", before ? "stirring" : "still",
                after ? "stirring" : "still");
    EXPECT_TRUE(before);
    EXPECT_FALSE(after);
}

// Midnight passes in the middle of a match, while the gifts are hidden. The listener is in place
// before the clock jumps, so any answer about the ladder, and with it a request, would be counted.
TEST(VideoRewardsAtTheTableDuringAMatch, AHiddenGiftAsksNothingWhenTheDayTurns) {
    TableGame game;
    game.sitDown(CityType::TwoSeats);
    TablePlayer player(game);
    player.playUntilBreak();
    player.press("ButtonContinue");
    player.playUntil(TablePlayer::isAsked);
    int answers = 0;
    game.listen(
        [&](MessageID id, const JsonDocument&) { answers += id == MessageID::VideoRewardEnableAnswer; });
    game.clock.set(GameUtils::getStartTimeOfNextDay(GameUtils::now()));
    game.run(1.5);
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(TableGame::shown("LayoutRewards"));
}

// The same two pending rewards as in the lobby, seen at the player's seat. It shows the old total
// after the step is taken, and both rewards together, 51,000, once the bonus is taken as well.
TEST(VideoRewardsAtTheTableOverAnHourlyBonus,
     AClaimedStepCountsOnlyItsOwnRewardWhileTheSeatWaitsForTheBonus) {
    TableGame game;
    playToTheBreak(game);
    game.clock.advance(kSecondsPerHour);
    game.run(1.5);
    const double before = SvrUserProfile::getMoney();

    tapInOneFrame(*TableGame::shown("ButtonHourlyBonus"));
    tapInOneFrame(*TableGame::shown("ButtonVideoBonusReward"));
    game.step();
    ASSERT_TRUE(TableGame::shown<VideoRewardsPopup>());
    tapInOneFrame(*TableGame::shown("ButtonGet"));
    game.step();
    tapInOneFrame(*TableGame::shown("ButtonGetGold"));
    // The popup counts up by 1000 while the seat below stands still.
    expectCount(game, "TextBMMoneyUser", before, before + 1000);
    std::printf("with the hourly bonus unclaimed, the seat shows %s\n",
                TableGame::moneyShown(kUserSlot).c_str());
    EXPECT_EQ(TableGame::moneyShown(kUserSlot), GameUtils::MoneyFormat(before, "$"));

    game.press("ButtonClose");
    game.press("ButtonGetGold");
    game.run(2);
    EXPECT_EQ(TableGame::moneyShown(kUserSlot), GameUtils::MoneyFormat(before + 51'000, "$"));
    EXPECT_EQ(UserData::getInstance()->getMoney(), before + 51'000);
}

}  // namespace
}  // namespace quav::test
