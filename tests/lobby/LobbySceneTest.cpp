/*
 * Plays the lobby as a player sees it: server answers, notifications and remote settings go in,
 * and the texts, marks and popups of named widgets are read back. The fixture's tests launch to a
 * quiet lobby first, except the mail test, which needs only a started server. Remote settings have
 * to be in place before the launch. The layout test stands apart from the fixture and builds its
 * own game for each screen width.
 */
#include "channel/MessageSender.h"
#include "common/NotificationManager.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyScene.h"

namespace quav::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using LobbySceneTest = LobbyFixture;

// The level bar drops the fraction: 2 of 3 points is 66.67 percent and reads 66. The refused
// rename is delivered after the accepted one, so if result 0 were applied the label would end as
// "refused" instead of "Lan".
TEST_F(LobbySceneTest, ShowsTheProfileAndFollowsItsChanges) {
    launchToQuietLobby(1'234'567);
    expectMoney(1'234'567);
    EXPECT_EQ(textOf("TextBMNameUser"), SvrUserProfile::kDefaultName);

    deliver(
        makeMessage(MessageID::UserProfileAnswer).add("level", 12).add("level_exp", 2).add("next_exp", 3));
    EXPECT_EQ(textOf("TextLevel"), "Lv. 12");
    EXPECT_EQ(shown<engine::Slider>("LevelSlider")->percent(), 66);

    deliver(makeMessage(MessageID::ChangeNameAnswer).add("result", 1).add("name", "Lan"));
    deliver(makeMessage(MessageID::ChangeNameAnswer).add("result", 0).add("name", "refused"));
    EXPECT_EQ(textOf("TextBMNameUser"), "Lan");

    // The language is switched before the notification goes out, so a listener that fetches its
    // texts again on being notified already gets the English ones.
    TextManager::getInstance()->setLanguageType(Language::English);
    NotificationManager::getInstance()->postNotification(NotificationID::LanguageChanged,
                                                         ValueMap{{"language_type", 1}});
    EXPECT_EQ(textOf("ButtonShop"), "Shop");
    EXPECT_EQ(textOf("BMLabelTitle"), "Hourly bonus");
}

TEST_F(LobbySceneTest, NoAmountIsCutShort) {
    launchToQuietLobby();
    // The amounts grow up to kMaxMoney, and each is looked at in three places: the lobby, the
    // profile, and the lobby's label while the ladder is open.
    for (const double money : {88'888'888.0, 888'888'888.0, 888'888'888'888.0, kMaxMoney}) {
        setBalance(money);
        // The balance set above reaches the label through this request. expectMoney then confirms
        // the amount, so the label measured next is the one for this round.
        MessageSender::requestUserData();
        expectMoney(money);
        const auto isCut = [](const char* name) { return shown<engine::Text>(name)->label().isShortened(); };
        EXPECT_FALSE(isCut("TextBMMoneyUser")) << money;

        press("PanelInfoUser");
        EXPECT_FALSE(isCut("LabelMoney")) << money << " in the profile";
        press("ButtonClose");
        press("ButtonVideoBonusReward");
        EXPECT_FALSE(isCut("TextBMMoneyUser")) << money << " over the ladder";
        press("ButtonClose");
    }
}

// The mark has to follow the money both ways on a lobby that stays open: 1,000 buys no table, 1e9
// does, and going back to 1,000 takes the mark off again.
TEST_F(LobbySceneTest, TheShopIsMarkedWhileATableIsAffordable) {
    launchToQuietLobby(1000);
    EXPECT_FALSE(isMarked("ButtonShop"));
    UserData::getInstance()->setMoney(1e9);
    EXPECT_TRUE(isMarked("ButtonShop"));
    UserData::getInstance()->setMoney(1000);
    EXPECT_FALSE(isMarked("ButtonShop"));
}

// A mail is remembered as its type and id joined by an underscore. So "share" with id a is new
// although read_a is known, as its key would be share_a. A reward counts as new even though
// reward_b is in the read list, because being in the mailbox means it is still unclaimed.
TEST_F(LobbySceneTest, MailIsNewWhileUnreadAndAGiftUntilClaimed) {
    startServer();
    UserData::getInstance()->setMailRead({"read_a", "reward_b"});
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"null", false},
        {"[]", false},
        {R"([{"mailbox_type": "read", "mailbox_id": "a"}])", false},
        {R"([{"mailbox_type": "read", "mailbox_id": "a"}, {"mailbox_type": "share", "mailbox_id": "a"}])",
         true},
        {R"([{"mailbox_type": "reward", "mailbox_id": "b"}])", true},
    };
    for (const auto& [list, isNew] : cases) {
        EXPECT_EQ(LobbyScene::hasNewMail(list), isNew) << list;
    }
}

// Yes does not enter the room: the question gives way to a second popup with an OK button, and
// closing that one leaves the lobby bare.
TEST_F(LobbySceneTest, TheJackpotRoomTellsAPoorPlayerWhatItTakes) {
    launchToQuietLobby();
    press("PanelRoomJackpot");
    EXPECT_EQ(textOf("TextContent1"), text(TextId::JackpotNeedsMoney, "$10M"));
    run(0.2);
    press("ButtonYes");
    EXPECT_FALSE(shown("TextContent1"));
    press("ButtonOk");
    EXPECT_FALSE(hasPopup());
}

// Result 0 opens nothing for either answer. Result -2 is the one about money, and its "require" of
// 25,000 appears in the message as $25K.
TEST_F(LobbySceneTest, ARefusalAsksForMoneyOnlyWhenItIsAboutMoney) {
    launchToQuietLobby();
    deliver(makeMessage(MessageID::OpenTicketAnswer).add("result", 0));
    deliver(makeMessage(MessageID::FlightNowAnswer).add("result", 0));
    EXPECT_FALSE(hasPopup());
    deliver(makeMessage(MessageID::FlightNowAnswer).add("result", -2).add("require", 25'000));
    EXPECT_THAT(textOf("TextContent"), HasSubstr("$25K"));
}

// Of four games, "plain" lacks the highlight and "c" is the third highlighted one, so neither gets
// a button. The first button opens its link, and the second, having none, opens the store by id.
// The unusable frame name given for "b" must not cost it its button.
TEST_F(LobbySceneTest, TheFirstTwoHighlightedGamesGetButtons) {
    host.setRemote("function_game_center_data", R"({"version": 1, "games": [
        {"pi": "plain"}, {"pi": "ButtonShop", "hl": 1, "l": "https://example.org/a"},
        {"pi": "b", "hl": 1, "nau": {"VIETNAMESE": "no such frame"}}, {"pi": "c", "hl": 1}]})");
    launchToQuietLobby();
    press("ButtonPromoteGame1");
    press("ButtonPromoteGame2");
    EXPECT_THAT(toldHost("openAnotherAppInStoreByLink"), ElementsAre("https://example.org/a"));
    EXPECT_THAT(toldHost("openAnotherAppInStore"), ElementsAre("b"));

    EXPECT_TRUE(isMarked("ButtonGameCenter"));
    press("ButtonGameCenter");
    EXPECT_FALSE(isMarked("ButtonGameCenter"));
}

// Only an interstitial closed for "exitgame" brings up the question; neither the Back key nor
// "endgame" leaves a popup behind.
TEST_F(LobbySceneTest, TheGameEndsOnlyWhenTheExitIsConfirmed) {
    launchToQuietLobby();
    const auto closeInterstitial = [this](const char* name) {
        NotificationManager::getInstance()->postNotification(NotificationID::InterstitialClosed,
                                                             ValueMap{{"name_function", name}});
        run(0.3);
    };
    pressKey(engine::Key::Back);
    closeInterstitial("endgame");
    EXPECT_FALSE(hasPopup());

    // ButtonNo goes first, so that the check for no quit is made before one has been requested.
    for (const auto& [button, quits] : {std::pair{"ButtonNo", false}, {"ButtonYes", true}}) {
        closeInterstitial("exitgame");
        press(button);
        EXPECT_EQ(engine::Engine::current().isQuitRequested(), quits);
    }
}

// The screen height stays at 640 while the width varies, and each width gets a fresh game, so no
// layout is carried over from the one before.
TEST(LobbyLayoutTest, EverythingToTouchIsOnScreenAndApart) {
    for (const float width : {800, 853, 960, 1024, 1030, 1138, 1422}) {
        RunningGame game({.frameSize = {width, 640}});
        game.launchToQuietLobby();
        std::vector<engine::Node*> targets;
        for (const char* name : {"PanelInfoUser", "ButtonSetting", "ButtonMail", "PanelRoom2", "PanelRoom4",
                                 "PanelRoomJackpot", "ButtonHourlyBonus", "ButtonGameCenter", "ButtonShop"}) {
            const engine::Rect box = game.shown(name)->worldBox();
            EXPECT_TRUE(box.left() >= 0 && box.right() <= width) << name << " at " << width;
            // Each box is compared with those already collected, which covers every pair once: 9
            // targets make 36 pairs. The pointers belong to this round's game, so the list is
            // created anew with it.
            for (const engine::Node* other : targets) {
                EXPECT_FALSE(box.intersects(other->worldBox()))
                    << name << ", " << other->name() << " at " << width;
            }
            targets.push_back(game.shown(name));
        }
    }
}

}  // namespace
}  // namespace quav::test
