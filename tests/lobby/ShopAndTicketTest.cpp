/*
 * Follows the player's money through the table shop, the locked places and the ticket from which a
 * game is joined. Tables and places are bought by touch, and the balance, ticks and messages are
 * compared with sums worked out from the two prices below. Joining is judged by the server's
 * answer: a null document means that no game was joined. Remote settings and data files are
 * replaced before the launch that is to use them.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "channel/MessageSender.h"
#include "common/Calendar.h"
#include "common/MoneyText.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "engine/input/Input.h"
#include "engine/ui/ListView.h"
#include "lobby/LobbyShopTableBoard.h"
#include "lobby/LobbyTicketFlightBoard.h"
#include "popups/GetMoneyToPlayPopup.h"
#include "support/game/RunningGame.h"
#include "support/game/Shortcuts.h"

namespace quav::test {
namespace {

using engine::Widget;

// The starting balances are built from these prices, so a purchase leaves a round rest: 250,000 +
// 10,000 less the price of table 2 is 10,000.
constexpr double kSecondTablePrice = 250'000;
constexpr double kFourSeatsPrice = 500'000;

class ShopAndTicketTest : public ::testing::Test, public RunningGame {
protected:
    // Table ids start at 1 and list items at 0, so table 2 is item 1. The shop has to be open, and
    // casting to a reference throws if the item is not a Widget.
    static Widget& tableItem(int id) {
        return dynamic_cast<Widget&>(*shown<engine::ListView>("ListViewContent")->items().at(id - 1));
    }

    // Returns a list instead of one id, so that a test also notices two ticks at once or none.
    static std::vector<int> tickedTables() {
        std::vector<int> ids;
        for (int id = 1; id <= shown<engine::ListView>("ListViewContent")->itemCount(); ++id) {
            if (tableItem(id).find("ImageCheck")->isShown()) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    void tapAndWait(const engine::Node& node) {
        tap(node);
        run(1);
    }

    // A failed assertion here ends only this helper, not the test that called it.
    void openTicket(std::string_view place) {
        tapAndWait(*shown(place));
        ASSERT_TRUE(shown<LobbyTicketFlightBoard>());
    }

    // Answers that arrived earlier are taken away first, so what is received belongs to this tap.
    // The document is null when the tap led to no join.
    JsonDocument join() {
        takeAnswers();
        tap(*shown("ButtonFlightNow"));
        return receive(MessageID::FlightNowAnswer);
    }
};

// Declining leaves the 260,000 untouched; buying leaves 10,000 and moves the tick to table 2
// without a further tap.
TEST_F(ShopAndTicketTest, ATableBoughtFromTheTicketIsUsedAtOnceAndAfterARestart) {
    launchToQuietLobby(kSecondTablePrice + 10'000);
    openTicket("PanelRoom2");
    tapAndWait(*shown("PanelTouchTable"));
    EXPECT_EQ(tickedTables(), std::vector{1});

    tapAndWait(tableItem(2));
    press("ButtonNo");
    EXPECT_EQ(user().getMoney(), kSecondTablePrice + 10'000);
    tapAndWait(*tableItem(2).find("ButtonBuy"));
    press("ButtonYes");
    EXPECT_EQ(user().getMoney(), 10'000);
    EXPECT_EQ(tickedTables(), std::vector{2});

    press("ButtonClose");
    run(1);
    // Closing the shop must bring back the ticket that was there before, not stack a second one
    // over it. That ticket already shows the luck and the picture of table 2.
    EXPECT_EQ(std::ranges::count_if(shownNodes(), [](auto* node) { return node->name() == "SliderBet"; }), 1);
    EXPECT_EQ(textOf("TextLuckyPercent"), "7.0 %");
    EXPECT_EQ(textOf("TextBMBetMoney"), "200");
    EXPECT_EQ(shown<engine::ImageView>("ImageTable")->frame(), LobbyTableNew::pictureOf(2));

    relaunchToLobby();
    run(2);
    press("ButtonShop");
    EXPECT_EQ(tickedTables(), std::vector{2});
    // The purchase is stored and not charged a second time on the relaunch.
    EXPECT_EQ(user().getMoney(), 10'000);

    // Neither a second tap nor a change of money takes the tick away.
    tapAndWait(tableItem(1));
    tapAndWait(tableItem(1));
    user().setMoney(20'000);
    EXPECT_EQ(tickedTables(), std::vector{1});
    EXPECT_EQ(user().getIdTableSelected(), 1);
    EXPECT_FLOAT_EQ(user().getLuckyValue(), 5);
}

// The balance is one short of the price, the closest case that must be refused. Table 3 is refused
// for another reason, that table 2 is not owned yet, and neither attempt moves the money or the
// selection.
TEST_F(ShopAndTicketTest, TheShopSaysWhyATableCannotBeHad) {
    launchToQuietLobby(kSecondTablePrice - 1);
    press("ButtonShop");
    tapAndWait(tableItem(2));
    EXPECT_EQ(textOf("TextContent"), text(TextId::NotEnoughMoney));
    press("ButtonOk");
    tapAndWait(*tableItem(3).find("ButtonBuy"));
    EXPECT_EQ(textOf("TextContent"), text(TextId::BuyPreviousTable));
    EXPECT_EQ(user().getMoney(), kSecondTablePrice - 1);
    EXPECT_EQ(user().getIdTableSelected(), 1);
}

// The shop is closed under its own question, and the null lookup proves that its items are gone.
// Yes must still buy, taking 250,000 of the 500,000, so the answer cannot depend on the shop or
// its items being there.
TEST_F(ShopAndTicketTest, TheQuestionToBuyOutlivesTheShop) {
    launchToQuietLobby(2 * kSecondTablePrice);
    press("ButtonShop");
    tapAndWait(tableItem(2));
    shown<LobbyShopTableBoard>()->close(true);
    run(1);
    EXPECT_FALSE(LobbyTableNew::getLobbyTableByID(2));
    press("ButtonYes");
    EXPECT_EQ(user().getMoney(), kSecondTablePrice);
}

// With 550,000 the four-seat place is marked as affordable and the jackpot is not. Touching a
// locked place does nothing; only its unlock button buys, here without a question. Once bought, it
// opens its ticket, also after a relaunch.
TEST_F(ShopAndTicketTest, ALockedPlaceGivesNoTicketUntilItIsBought) {
    host.setRemote("function_unlock_all_room", false);
    launchToQuietLobby(kFourSeatsPrice + 50'000);
    auto* place = shown<Widget>("PanelRoom4");
    auto* jackpot = shown<Widget>("PanelRoomJackpot");
    EXPECT_TRUE(place->find("ImageNotify")->isShown());
    EXPECT_FALSE(jackpot->find("ImageNotify")->isShown());
    tapAndWait(*place);
    EXPECT_FALSE(shown<InterfacePopupBoard>());

    tapAndWait(*jackpot->find("ButtonUnlock"));
    EXPECT_EQ(textOf("TextContent"), text(TextId::NotEnoughMoney));
    press("ButtonOk");

    tapAndWait(*place->find("ButtonUnlock"));
    EXPECT_EQ(user().getMoney(), 50'000);
    EXPECT_FALSE(shown<InterfacePopupBoard>());
    tapAndWait(*place->find("ButtonAction"));
    ASSERT_TRUE(shown<LobbyTicketFlightBoard>());
    EXPECT_EQ(shown<LobbyTicketFlightBoard>()->getCityType(), CityType::FourSeats);

    relaunchToLobby();
    run(2);
    openTicket("PanelRoom4");
}

TEST_F(ShopAndTicketTest, APlaceBoughtAsTheHourlyBonusIsTakenShowsInTheMoneyOnceItIsClaimed) {
    host.setRemote("function_unlock_all_room", false);
    launchToQuietLobby(kFourSeatsPrice + 50'000);
    clock.advance(kSecondsPerHour);
    run(1.5);
    // Two quick taps that a slow frame takes together: the bonus's answer comes first and opens its
    // popup, then the purchase's.
    for (const engine::Node* button : std::initializer_list<const engine::Node*>{
             shown("ButtonHourlyBonus"), shown<Widget>("PanelRoom4")->find("ButtonUnlock")}) {
        // Both touches are queued with no frame run in between, so the next frame handles them
        // together.
        engine::input().touchDown(button->worldBox().center());
        engine::input().touchUp(button->worldBox().center());
    }
    run(1);
    // The purchase is held back from the label while the bonus waits to be claimed, so it still
    // shows 550,000. After the claim it shows 550,000 - 500,000 + 50,000 = 100,000.
    EXPECT_EQ(textOf("TextBMMoneyUser"), GameUtils::MoneyFormat(kFourSeatsPrice + 50'000));
    tap(*shown("ButtonGetGold"));
    run(1.2);
    EXPECT_EQ(money(), 100'000);  // The bonus paid and the place bought.
    EXPECT_EQ(user().getMoney(), money());
    EXPECT_EQ(textOf("TextBMMoneyUser"), GameUtils::MoneyFormat(money()));
}

// The bet is chosen and the ticket closed without playing, so the 5K seen after the relaunch can
// only come from what was stored at the touch. The join must then send that same bet and the place
// the ticket was opened for.
TEST_F(ShopAndTicketTest, JoinsAtTheChosenBetWhichIsStoredAtOnce) {
    launchToQuietLobby(100'000);
    openTicket("PanelRoom4");
    tapAndWait(*shown("PanelSliderBet")->childByTag(3));
    press("ButtonClose");
    relaunchToLobby();
    run(2);

    openTicket("PanelRoom4");
    EXPECT_EQ(textOf("TextBMBetMoney"), "5K");
    const JsonDocument answer = join();
    EXPECT_EQ(JsonHelper::getDouble(answer, "bet"), 5'000);
    EXPECT_EQ(JsonHelper::getInt(answer, "city_id"), static_cast<int>(CityType::FourSeats));
    waitForScene(SceneID::Gameplay);
}

// 0.53f lies slightly below 0.53, so cutting off the fraction would give 52%. Ticket and notice
// both have to round.
TEST_F(ShopAndTicketTest, TheLuckyNoticeNamesTheChanceThatTheTicketShows) {
    launchToQuietLobby(100'000);
    openTicket("PanelRoom2");
    shown<LobbyTicketFlightBoard>()->initValue(CityType::TwoSeats, 0, 0.53f);
    EXPECT_EQ(textOf("TextLuckyPercent"), "53.0 %");
    press("PanelLucky");
    EXPECT_NE(textOf("TextContent").find("53%"), std::string::npos);
}

// 999 is one below the lowest tier. Playing sends no join: the ticket closes, the message names
// the $1K needed, and its OK leads on to the offer of money.
TEST_F(ShopAndTicketTest, WithNoBetOnOfferPlayingSaysWhatTheTableNeedsAndOffersMoney) {
    launchToQuietLobby();
    setBalance(999);
    MessageSender::requestUserData();
    run(1.2);
    openTicket("PanelRoom2");
    EXPECT_FALSE(shown("TextBMBetMoney"));

    EXPECT_TRUE(join().IsNull());
    run(1);
    EXPECT_FALSE(shown<LobbyTicketFlightBoard>());
    EXPECT_EQ(textOf("TextContent"), text(TextId::TableNeedsMoney, "$1K"));
    press("ButtonOk");
    run(0.5);
    EXPECT_TRUE(shown<GetMoneyToPlayPopup>());
}

// Each row after the heading gives the money from which a tier starts and its bets. With 100,000
// the tier from 1,000 applies, and its single bet must be playable though there is nothing to
// slide between.
TEST_F(ShopAndTicketTest, JoinsAtTheOnlyBetOnOffer) {
    replaceDataFile(
        "list_bet.json",
        R"([{"rule": 0, "cities": [{"city": 1, "bet": [["money from", "bets"], [1000, [70]]]}]}])");
    launchToQuietLobby(100'000);
    openTicket("PanelRoom2");
    EXPECT_EQ(textOf("TextBMBetMoney"), "70");
    EXPECT_EQ(JsonHelper::getDouble(join(), "bet"), 70);
}

// 100,000 falls in the tier from 10,000, whose list is empty. The bet of 70 from the tier below
// must not be used instead, and as money is not what is lacking, the message says that the feature
// is off.
TEST_F(ShopAndTicketTest, MoneyInATierWithoutBetsJoinsNowhere) {
    replaceDataFile("list_bet.json", R"([{"rule": 0, "cities": [{"city": 1, "bet": [["money from", "bets"],
        [1000, [70]], [10000, []]]}]}])");
    launchToQuietLobby(100'000);
    openTicket("PanelRoom2");
    EXPECT_FALSE(shown("TextBMBetMoney"));
    EXPECT_TRUE(join().IsNull());
    run(1);
    EXPECT_FALSE(shown<LobbyTicketFlightBoard>());
    EXPECT_EQ(textOf("TextContent"), text(TextId::FeatureOff));
}

}  // namespace
}  // namespace quav::test
