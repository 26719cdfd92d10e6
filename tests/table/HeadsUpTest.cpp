/*
 * Checks the table's HUD in a running game: where its parts stand, how it writes large amounts,
 * what its buttons open, and how leaving and rewards work. Each test builds its own TableGame,
 * sits down at a table, and usually lets a TablePlayer play up to the moment of interest. From
 * there it presses buttons by name and reads back texts and nodes. The reward tests compare what
 * the seat shows with the balance in SvrUserProfile, since the two may differ while a payment is
 * under way.
 */
#include <gtest/gtest.h>

#include "cards/GPVorlControlCardLayer.h"
#include "channel/Message.h"
#include "channel/MessageSender.h"
#include "channel/ServerManager.h"
#include "common/Globals.h"
#include "common/MoneyText.h"
#include "common/Text.h"
#include "engine/ui/Widgets.h"
#include "lobby/LobbySettingBoard.h"
#include "popups/NotifyPopup.h"
#include "popups/YesNoConfirmPopup.h"
#include "server/profile/SvrUserProfile.h"
#include "support/game/MoneyTrace.h"
#include "support/game/TableGame.h"
#include "support/game/TablePlayer.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlUserSlotNode.h"
#include "table/TutorialView.h"

namespace quav::test {
namespace {

// Only backs that are shown count, so a pile may keep its hidden ones as children.
int backsShown() {
    const engine::Node* pile = TableGame::hud().descendantByName("NodeFakeCard");
    return static_cast<int>(std::ranges::count_if(pile->children(), &engine::Node::isShown));
}

// The server's balance, written the way the seat panel writes money, so the two strings can be
// compared directly.
std::string balanceText() {
    return GameUtils::MoneyFormat(SvrUserProfile::getMoney(), "$");
}

// Gives the user a winning hand so that the break comes quickly. The extra second lets the break's
// buttons appear before a test presses them.
void playOneQuickMatch(TableGame& game) {
    game.sitDown(CityType::TwoSeats);
    game.stackNextDeal({.hands = {TableGame::kWinningHand}});
    TablePlayer(game).playUntilBreak();
    game.run(1);
}

TEST(HeadsUp, KeepsToTheEdgesOfEveryScreen) {
    // The two screens narrower than 16:9 shrink the HUD. The wider one keeps it at full size, but
    // moves it in by the 45 of the cut-out.
    const struct {
        engine::Size frame;
        float scale;
        float cutOut;
    } screens[] = {
        {{1024, 768}, 0.76f, 0}, {{1440, 960}, 0.88f, 0}, {{1280, 720}, 1, 0}, {{1600, 720}, 1, 45}};

    for (const auto& [frame, scale, cutOut] : screens) {
        SCOPED_TRACE(frame.width);
        TableGame game({.frameSize = frame});
        game.launchToLobby();
        // Set after the launch and before sitting down, so that the flag is in place when the
        // table is laid out.
        s_enableSafeArea = cutOut > 0;
        game.sitDown(CityType::Jackpot);
        // The button is looked up among the shown nodes below, so it has to be brought out first.
        TableGame::hud().showLayoutContinue(true);
        game.run(1);

        const engine::Size screen = game.table()->size();
        const auto expectAt = [](engine::Vec2 point, engine::Vec2 expected) {
            EXPECT_NEAR(point.x, expected.x, 0.5);
            EXPECT_NEAR(point.y, expected.y, 0.5);
        };
        // The cut-out is taken off on the right as well as on the left. Margins scale with the
        // HUD, but the cut-out does not: the user's seat stands at 80 * 0.76 = 60.8 from the left
        // at 1024x768, and at 45 + 80 = 125 at 1600x720.
        const float right = screen.width - cutOut;
        expectAt(game.shown("ButtonCloseState")->worldPosition(),
                 {right - 36 * scale, screen.height - 34 * scale});
        expectAt(game.shown("ButtonContinue")->worldPosition(), {right - 120 * scale, 126 * scale});
        expectAt(TableGame::hud().getSlotNode(kUserSlot)->worldPosition(),
                 {cutOut + 80 * scale, 104 * scale});
        // The left place is measured from the middle of the screen's height, unlike the parts
        // above and below, which keep to an edge.
        expectAt(TableGame::hud().getDealPos()[kLeftPlace],
                 {cutOut + 136 * scale, screen.height / 2 + 78 * scale});
        expectAt(TableGame::hud().getPositionJackpotOnScreen(),
                 {cutOut + 120 * scale, screen.height - 51 * scale});
        EXPECT_NEAR(game.shown("RoomInfoLayout")->worldBox().left(), cutOut + 240 * scale, 0.5);
    }
}

TEST(HeadsUp, TheLargestAmountsAreShortenedRatherThanCutOff) {
    TableGame game;
    game.sitDown(CityType::Jackpot);
    TableGame::hud().showJackpotRound(true);
    TableGame::hud().setBetMoney(10'000'000'000);
    TableGame::hud().setRoundJackpot(120'500'000'000, 6);
    // The pot needs time to reach its new figure; the bet set further down is read at once.
    game.run(1.3);
    EXPECT_EQ(game.textOf("TextBet"), "$10B");
    EXPECT_EQ(game.textOf("TextJackpotMoney"), "$120,5B");

    // Five million still fits and is written in full, so shortening must not begin as low as this.
    TableGame::hud().setBetMoney(5'000'000);
    EXPECT_EQ(game.textOf("TextBet"), "$5.000.000");
}

TEST(HeadsUp, TheDeckShowsAsManyBacksAsItCounts) {
    TableGame game;
    game.sitDown(CityType::FourSeats);
    TablePlayer player(game);
    EXPECT_EQ(backsShown(), 52);

    // The counts must fall, as play can only take cards off the deck. Four hands take 10 + 3 * 9 =
    // 37 cards, which leaves 15 at the start of play. The number loses its white colour at four.
    for (const int count : {15, 5, 4}) {
        player.playUntil([&] { return TableGame::hud().getNumTakeCard() == count; });
        EXPECT_EQ(backsShown(), count);
        EXPECT_EQ(game.textOf("TextNumCardInDraw"), std::to_string(count));
        EXPECT_EQ(game.shown("TextNumCardInDraw")->tint() == engine::kWhite, count > 4);
    }
    TableGame::hud().setNumTakeCard(0, true, true);
    EXPECT_EQ(backsShown(), 0);

    player.playUntilBreak();
    game.run(1);
    // The pile was emptied above, so a full one here shows that the next match puts back every
    // back.
    game.press("ButtonContinue");
    EXPECT_EQ(backsShown(), 52);
}

TEST(HeadsUp, NoScoreBoxCoversACard) {
    for (const engine::Size frame : {engine::Size{1280, 720}, {1024, 768}}) {
        TableGame game({.frameSize = frame});
        game.sitDown(CityType::FourSeats);
        TablePlayer player(game);
        // Only a seat that showed a meld has points, so it takes some matches to see every box.
        std::array<bool, kPlaceCount> seen{};
        for (int match = 0; match < 20 && std::ranges::count(seen, false) > 0; ++match) {
            // The match before ended in a break. Without first waiting for that to pass,
            // playUntilBreak() could stop at once and look at the same boxes again.
            player.playUntil(std::not_fn(TablePlayer::isInBreak));
            player.playUntilBreak();
            for (int slot = 0; slot < kPlaceCount; ++slot) {
                const ScoreBoxNode* box = TableGame::hud().getSlotNode(slot)->getScoreBoxNode();
                if (!box->isShown()) {
                    continue;
                }
                seen[slot] = true;
                const engine::Rect number = box->descendantByName("Positive")->worldBox();
                // Each box is held against the end cards of all places, as it may reach over a
                // neighbour's cards as well as its own.
                for (int place = 0; place < kPlaceCount; ++place) {
                    for (const VorlCard* card : game.cardLayer().cardsAt(place).endCards) {
                        // The face is given around the card's own centre and then carried into the
                        // world, so the card's place, turn and scale all count.
                        const engine::Rect face{-kCardSize.center(), kCardSize};
                        EXPECT_FALSE(number.intersects(card->transformToWorld().apply(face))) << slot;
                    }
                }
            }
        }
        // Guards against an empty pass: if some seat never showed a box in 20 matches, nothing was
        // checked for it.
        EXPECT_EQ(std::ranges::count(seen, false), 0);
    }
}

// At this table leaving in mid-match only notes the wish and swaps the close button for the open
// one. Pressing that takes the wish back.
TEST(HeadsUp, AWishToLeaveCanBeTakenBack) {
    TableGame game;
    game.sitDown(CityType::TwoSeats);
    TablePlayer player(game);
    player.playUntil(TablePlayer::isAsked);

    game.press("ButtonCloseState");
    EXPECT_TRUE(game.shown<NotifyPopup>());
    EXPECT_FALSE(game.shown("ButtonCloseState"));
    game.pressKey(engine::Key::Back);
    game.run(1);
    game.press("ButtonOpenState");

    // Reaching the break and finding the close button there again shows that the wish was dropped.
    // In the break the same button leaves for the lobby.
    player.playUntilBreak();
    game.press("ButtonCloseState");
    game.waitForScene(SceneID::Lobby);
}

// At a jackpot table the close button asks first. "No" must leave neither a wish nor a popup
// behind; only "Yes" sets the quit state.
TEST(HeadsUp, AsksBeforeAShareOfThePotIsGivenUp) {
    TableGame game;
    game.sitDown(CityType::Jackpot);
    TablePlayer(game).playUntil(TablePlayer::isAsked);

    game.press("ButtonCloseState");
    game.press("ButtonNo");
    EXPECT_FALSE(TableGame::hud().getQuitState());
    EXPECT_FALSE(TablePlayer::openPopup());

    game.press("ButtonCloseState");
    game.press("ButtonYes");
    EXPECT_TRUE(TableGame::hud().getQuitState());
    EXPECT_FALSE(game.shown<YesNoConfirmPopup>());
}

TEST(HeadsUp, ItsButtonsOpenTheirWindows) {
    TableGame game;
    game.sitDown(CityType::Jackpot);
    TablePlayer(game).playUntil(TablePlayer::isAsked);
    // A rate above 1 brings out the bonus ribbon, which is pressed further down.
    TableGame::hud().setBonusRate(2);
    game.run(1);
    // The second after the key gives the window time to go, so that the next press reaches the
    // HUD.
    const auto goBack = [&] {
        game.pressKey(engine::Key::Back);
        game.run(1);
    };

    game.press("ButtonSettings");
    EXPECT_TRUE(game.shown<LobbySettingBoard>());
    goBack();
    game.press("ButtonTutorial");
    EXPECT_TRUE(game.shown<TutorialView>());
    goBack();
    game.press("LayoutJackpot");
    EXPECT_TRUE(game.shown<NotifyPopup>());
    goBack();
    game.press("LayoutBonus");
    // The text has to speak of doubling, in keeping with the rate of 2 set above.
    EXPECT_NE(game.textOf("TextContent").find("nhân đôi"), std::string::npos);
    goBack();

    // A new bonus catches the ribbon on its way out.
    TableGame::hud().setBonusRate(1);
    // Short enough that the ribbon is still leaving. The new rate must turn it round, and not let
    // the old exit hide it afterwards.
    game.run(0.2);
    TableGame::hud().setBonusRate(3);
    game.run(1);
    EXPECT_EQ(game.textOf("TextBonus"), " x3");
    TableGame::hud().setBonusRate(1);
    game.run(1);
    EXPECT_FALSE(game.shown("LayoutBonus"));
}

TEST(HeadsUp, TheHourlyBonusIsPaidInTheBreak) {
    TableGame game;
    playOneQuickMatch(game);
    const std::string before = game.moneyShown(kUserSlot);
    // The bonus is not due yet, so the press opens nothing.
    game.press("ButtonHourlyBonus");
    EXPECT_FALSE(TablePlayer::openPopup());

    // Moves the clock on by two hours, after which the same button does open the reward.
    game.clock.advance(2 * 3600);
    game.run(2);
    game.press("ButtonHourlyBonus");
    EXPECT_EQ(game.moneyShown(kUserSlot), before);
    // A video that is reported late, and paid behind the reward, must not drop out of the sum; the seat
    // shows neither until the reward is claimed.
    TablePlayer player(game);
    const MoneyTrace trace(player);
    // Asks for the video's pay while the reward is still open, so two payments are pending before
    // the claim.
    MessageSender::requestBonusMoneyWatchVideo();
    player.wait(0.5);
    EXPECT_EQ(game.moneyShown(kUserSlot), before);
    player.press("ButtonGetGold");
    player.wait(4);
    EXPECT_NE(game.moneyShown(kUserSlot), before);
    // The seat has to climb to a balance that holds both payments, without falling back on the
    // way.
    trace.expectRisingTo(SvrUserProfile::getMoney());
    EXPECT_TRUE(game.shown("BMLabelCountDown"));
}

TEST(HeadsUp, ARewardStripShownBeforeTheHourlyBonusIsKnownLeavesItsButtonOut) {
    TableGame game;
    game.sitDown(CityType::TwoSeats);
    // The answer about videos is sent by hand, so that it reaches the client before anything is
    // known of the hourly bonus.
    sendToClient(makeMessage(MessageID::VideoRewardEnableAnswer).add("result", true).document());
    game.run(0.5);
    EXPECT_TRUE(game.shown("ButtonVideoBonusReward"));
    EXPECT_FALSE(game.shown("ButtonHourlyBonus"));
}

TEST(HeadsUp, AVideoPaysWhatItsButtonSays) {
    TableGame game;
    game.host.playVideosAtOnce();
    playOneQuickMatch(game);
    EXPECT_TRUE(game.shown("ButtonVideoBonusReward"));
    // Takes the video reward out of the strip, after which the free gold button is the one to
    // press.
    TableGame::hud().updateLayoutRewards(JsonHelper::parseStringToJson(R"({"result": false})"));

    const double before = SvrUserProfile::getMoney();
    // Read before the press, because the button may carry the next price once the video has paid.
    const std::string promised = game.textOf("TextBMFreeGold");
    game.press("ButtonFreeGold");
    game.run(4);
    EXPECT_EQ(GameUtils::MoneyFormat(SvrUserProfile::getMoney() - before, "+"), promised);
    EXPECT_EQ(game.moneyShown(kUserSlot), balanceText());
}

TEST(HeadsUp, EachVideoInTurnPaysWhatItsButtonSays) {
    TableGame game;
    // Without the hourly bonus the free gold button is in the strip from the start, so no answer
    // has to be sent by hand.
    game.host.setRemote("function_time_bonus_enable", false);
    game.host.playVideosAtOnce();
    playOneQuickMatch(game);
    // Each video pays more than the last, so a price left from the one before shows at once.
    for (const double price : {50'000, 60'000, 65'000}) {
        SCOPED_TRACE(price);
        ASSERT_TRUE(game.shown("ButtonFreeGold"));
        EXPECT_EQ(game.textOf("TextBMFreeGold"), GameUtils::MoneyFormat(price, "+"));
        const double before = SvrUserProfile::getMoney();
        game.press("ButtonFreeGold");
        game.run(2);
        EXPECT_EQ(SvrUserProfile::getMoney() - before, price);
    }
    // After the third payment the button already offers the fourth price.
    EXPECT_EQ(game.textOf("TextBMFreeGold"), GameUtils::MoneyFormat(70'000, "+"));
}

}  // namespace
}  // namespace quav::test
