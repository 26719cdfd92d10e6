/*
 * Plays effects on the table of a running game and checks what can be seen at chosen moments. Most
 * tests first bring a match to the user's first turn and let the table rest, so that whatever
 * moves afterwards comes from the effect under test. The effects are started directly on the HUD
 * or the effect layer, and the helpers read back the visible money boxes and crowns. Game time
 * passes only in the calls that run or play the game, so the waits within a test add up.
 */
#include <gtest/gtest.h>

#include "cards/VorlCard.h"
#include "common/Globals.h"
#include "common/MoneyText.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Widgets.h"
#include "support/game/TableGame.h"
#include "support/game/TablePlayer.h"
#include "table/GPVorlEffect.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlSlotManager.h"
#include "table/MoneyBoxNode.h"

namespace quav::test {
namespace {

using Texts = std::vector<std::string>;

class EffectsTest : public ::testing::Test {
protected:
    // The table then rests for as long as the test likes.
    void playToFirstTurn(CityType city) {
        // The three seconds at the end let whatever is still moving finish. Without them, boxes or
        // marks left from the deal could mix with those a test starts.
        game.sitDown(city);
        game.stackNextDeal({});
        TablePlayer(game).playUntil(TablePlayer::isAsked);
        game.run(3);
    }

    static GPVorlEffect& effects() { return *TableGame::table()->getEffectLayer(); }

    // What the money boxes say that can be seen.
    static Texts amountsShown() {
        Texts amounts;
        for (engine::Node* node : TableGame::shownNodes()) {
            // A box that has faded out may still be in the tree and visible by its flag, so its
            // opacity counts too.
            if (dynamic_cast<MoneyBoxNode*>(node) && node->opacity() > 0) {
                engine::Node* won = node->descendantByName("Positive");
                engine::Node* frame = won->isVisible() ? won : node->descendantByName("Negative");
                amounts.push_back(engine::findNode<engine::Text>(frame, "TextMoney")->text());
            }
        }
        return amounts;
    }

    // One letter for each crown of the jackpot panel: lit or empty.
    static std::string crowns() {
        const engine::Node* row = TableGame::shown("LayoutCrown");
        std::string letters;
        for (const char* name : {"Rank1", "Rank2", "Rank3"}) {
            // A hidden crown adds no letter, so the length of the result tells how many crowns the
            // panel shows: "ee" is two crowns, both empty.
            if (const engine::Node* crown = row->childByName(name); crown->isVisible()) {
                letters += crown->childByName("Active")->isVisible() ? 'L' : 'e';
            }
        }
        return letters;
    }

    TableGame game;
};

TEST_F(EffectsTest, TheBonusLandsOnTheWinningsBeforeTheyReachThePanel) {
    playToFirstTurn(CityType::TwoSeats);
    // The record already holds the balance after the payment, 20,000,000 + 60,000. The panel must
    // keep the old $20.000.000 until the flying amount arrives.
    GPVorlSlotManager::getInstance()->getSlotInfo(kUserSlot)->setMoney(20'060'000);
    TableGame::hud().showEffectScoreWinLose(true, 60'000, 3, true, kUserPlace, false);

    // With a rate of 3 the box first shows 60,000 / 3 = 20,000, and the full 60,000 once the bonus
    // has landed on it.
    game.run(1.4);
    EXPECT_EQ(amountsShown(), Texts{"+20.000"});
    game.run(0.2);
    EXPECT_EQ(amountsShown(), Texts{"+60.000"});
    game.run(2);
    EXPECT_EQ(game.moneyShown(kUserSlot), "$20.000.000");
    game.run(1.3);
    EXPECT_EQ(amountsShown(), Texts{});
    EXPECT_EQ(game.moneyShown(kUserSlot), "$20.060.000");
}

TEST_F(EffectsTest, ALossShowsInFullAndAnOpponentsZeroNotAtAll) {
    playToFirstTurn(CityType::TwoSeats);
    // A loss is not split by the rate: the box says -60.000 after one second, not -20.000. The
    // zero at the top place would show up as a second entry in the list.
    TableGame::hud().showEffectScoreWinLose(false, -60'000, 3, true, kUserPlace, false);
    TableGame::hud().showEffectScoreWinLose(false, 0, 3, true, kTopPlace, false);
    game.run(1);
    EXPECT_EQ(amountsShown(), Texts{"-60.000"});
}

TEST_F(EffectsTest, TheLastOfThreeGetsTheLastPlaceMark) {
    playToFirstTurn(CityType::ThreeSeats);
    using enum VorlResultType;
    // The rank picks the mark only for a Normal result; the others bring their own, whatever the
    // rank. The third of three gets the "4th" picture, and so do LoseToU and Covered, though their
    // rank here is 2.
    const struct {
        VorlResultType result;
        int rank;
        std::string mark;
    } cases[] = {{Normal, 1, "1st"},  {Normal, 2, "2nd"},  {Normal, 3, "4th"},  {Mom, 3, "mom"},
                 {U, 1, "u"},         {UKhan, 1, "ukhan"}, {UTron, 1, "utron"}, {Den, 2, "den"},
                 {LoseToU, 2, "4th"}, {Covered, 2, "4th"}};
    for (const auto& [result, rank, mark] : cases) {
        EXPECT_EQ(effects().getRankEffectSpriteFrame(result, rank),
                  engine::spriteFrames().picture("ui/ImageGPVorl/vq_" + mark + "_V.png"))
            << mark;
    }

    // A rank without a mark shows nothing, and goes like any other.
    EXPECT_EQ(effects().getRankEffectSpriteFrame(Normal, 7), nullptr);
    // With no picture to show, the effect must still run its course and leave no "rank" node
    // behind.
    TableGame::hud().showEffectRank(kTopPlace, Normal, 7);
    game.run(3.1);
    EXPECT_FALSE(game.shown("rank"));
}

TEST_F(EffectsTest, AMarkerFollowsItsCardThroughASort) {
    playToFirstTurn(CityType::TwoSeats);
    const engine::Handle pattern = engine::create<engine::Widget>();
    pattern->setName("Arrow");
    effects().showEffectHintGiveCard(pattern, kUserPlace, 7, {100, 200});
    game.run(0.2);

    VorlCard* card = VorlCard::create(nullptr);
    card->setCardValue(7);
    // Cards and positions are matched by index, so card 7 now stands at {500, 80}. The marker
    // takes over its x and comes to rest 138 above it, at 80 + 138 = 218.
    effects().updateEffectHintGiveCardAfterSortCardOnHand(game.table(), {card}, {{.position = {500, 80}}});
    game.run(0.2);
    EXPECT_NEAR(game.shown("Arrow")->worldPosition().x, 500, 0.1);
    EXPECT_NEAR(game.shown("Arrow")->worldPosition().y, 218, 1);

    // A second marker for the card replaces the first, which would otherwise stay for ever.
    effects().showEffectHintGiveCard(pattern, kUserPlace, 7, {100, 200});
    // Children are counted because a lookup by name would succeed just as well with a forgotten
    // second marker.
    EXPECT_EQ(game.shown("Arrow")->parent()->children().size(), 1u);
    effects().clearEffectHintGiveCard();
    EXPECT_FALSE(game.shown("Arrow"));
}

TEST_F(EffectsTest, FourFeesFlyFromTheSeatsAndMakeThePot) {
    game.sitDown(CityType::Jackpot);
    TablePlayer(game).playUntil([] { return !amountsShown().empty(); });
    const double fee = s_jackpotRequire.giveJackpotMoney;
    // Four equal entries, one for each seat that pays.
    EXPECT_EQ(amountsShown(), Texts(4, GameUtils::MoneyFormat(fee)));

    // By now the four boxes have become one with the sum, while the pot still reads $0. The pot
    // takes the sum over only when that box has arrived.
    game.run(2.3);
    EXPECT_EQ(amountsShown(), Texts{GameUtils::MoneyFormat(4 * fee, "+")});
    EXPECT_EQ(game.textOf("TextJackpotMoney"), "$0");
    game.run(2.2);
    EXPECT_EQ(game.textOf("TextJackpotMoney"), GameUtils::MoneyFormat(4 * fee, "$"));
    EXPECT_EQ(game.textOf("LabelRoundValue"), "1");
    EXPECT_TRUE(game.shown("LayoutStartRound"));
}

TEST_F(EffectsTest, CrownsAddUpForOnePlayerAndStartOverForAnother) {
    playToFirstTurn(CityType::Jackpot);
    const auto win = [&](int place, int streak) {
        effects().showWinConsecutive(place, streak);
        game.run(2.5);
        return crowns();
    };
    EXPECT_EQ(crowns(), "ee");
    // Raises the number of wins needed, so the next win is drawn with three crowns in place of
    // two.
    s_jackpotRequire.consecutive = 3;
    EXPECT_EQ(win(kTopPlace, 1), "Lee");

    // The same player, seated anew.
    GPVorlSlotManager& seats = *GPVorlSlotManager::getInstance();
    // Adds the seat's own record once more. The streak belongs to the player and must survive
    // this, so the second win lights a second crown; a win by the user then starts again at one.
    seats.addSlot(*seats.getSlotInfoByOrderIdx(kTopPlace));
    EXPECT_EQ(win(kTopPlace, 2), "LLe");
    EXPECT_EQ(win(kUserPlace, 1), "Lee");
}

}  // namespace
}  // namespace quav::test
