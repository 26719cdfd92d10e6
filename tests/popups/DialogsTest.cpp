/*
 * Checks the dialogs that ask, inform or reward: which answers they report, how often, and who
 * closes them. A confirmation stays open until its opener closes it, while a notice, a reward and
 * an update suggestion close themselves. Several tests act twice in a row to catch a second report
 * during the closing.
 */
#include "common/Globals.h"
#include "common/NotificationManager.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "engine/ui/Text.h"
#include "popups/LeaderboardPopup.h"
#include "popups/NotifyPopup.h"
#include "popups/PopupTest.h"
#include "popups/RewardPopup.h"
#include "popups/StandardPopups.h"
#include "popups/SuggestUpdatePopup.h"
#include "popups/YesNoConfirmPopup.h"

namespace quav::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Dialogs = PopupTest;

// Pressing Yes before a callback is set must do no harm. After the answers of the two buttons, the
// touch on the text and the attempts to dismiss add two more Nos between them, and the popup is
// still there.
TEST_F(Dialogs, AConfirmationReportsEveryAnswerAndLeavesClosingToItsOpener) {
    using enum YesNoConfirmResult;
    YesNoConfirmPopup* confirm = open(boards().createYesNoConfirmPopup());
    press("ButtonYes");  // No callback yet.

    std::vector<YesNoConfirmResult> answers;
    confirm->setCallback([&](YesNoConfirmResult answer) { answers.push_back(answer); });
    press("ButtonYes");
    press("ButtonNo");
    press("TextContent1");
    tryToDismiss();
    EXPECT_THAT(answers, ElementsAre(Yes, No, No, No));
    ASSERT_TRUE(shown<YesNoConfirmPopup>());

    answers.clear();
    // Once closing has begun, neither a button nor an attempt to dismiss reports another answer.
    confirm->close(false);
    tap(*shown("ButtonYes"));
    tryToDismiss();
    EXPECT_THAT(answers, ElementsAre());
}

// The size is changed after the lines are set, so they have to be laid out again: the first ends
// where the second begins, and the second stays above the buttons. The popup itself keeps the size
// of the scene; setSize resizes only what is drawn inside.
TEST_F(Dialogs, TheLinesOfAConfirmationShareTheRoomAboveItsButtonsAtAnySize) {
    YesNoConfirmPopup* confirm = open(boards().createYesNoConfirmPopup());
    confirm->setContent("one");
    EXPECT_FALSE(shown("TextContent2"));

    confirm->setContent("one", "two");
    confirm->setSize(570, 220);
    ASSERT_TRUE(shown("TextContent2"));
    const auto bottomOf = [](const char* name) { return shown(name)->worldBox().origin.y; };
    const auto topOf = [&](const char* name) { return bottomOf(name) + shown(name)->size().height; };
    EXPECT_NEAR(bottomOf("TextContent1"), topOf("TextContent2"), 0.01);
    EXPECT_GE(bottomOf("TextContent2"), topOf("ButtonYes"));
    EXPECT_EQ(confirm->size(), scene.size());
}

TEST_F(Dialogs, ANoticeCallsBackOnceHoweverItIsDismissed) {
    const std::function<void()> ways[] = {[this] { tap(*shown("ButtonOk")); },
                                          [this] { pressKey(engine::Key::Back); }, [this] { tapOutside(); }};
    // Each way is used twice in a row and may call back once. The recorded state is Opened, so the
    // callback runs before the notice starts to close.
    for (const auto& dismiss : ways) {
        NotifyPopup* notice = open(boards().createNotifyPopup());
        std::vector<InterfacePopupBoard::State> states;
        notice->initValue("news", [&] { states.push_back(notice->getState()); });
        dismiss();
        dismiss();
        run(0.25);
        EXPECT_THAT(states, ElementsAre(InterfacePopupBoard::State::Opened));
        EXPECT_FALSE(shown<NotifyPopup>());
    }
}

// Attempts to dismiss leave the reward in place, as its button can still be read afterwards. Of
// the two touches that follow, only the first claims.
TEST_F(Dialogs, ARewardMustBeClaimedAndIsClaimedOnce) {
    RewardPopup* reward = open(boards().createRewardPopup());
    int claims = 0;
    reward->setRewardContent("+5.000");
    reward->setClaimRewardCallback([&] { ++claims; });
    tryToDismiss();
    EXPECT_EQ(textOf("ButtonGetGold"), "+5.000");

    tap(*shown("ButtonGetGold"));
    press("ButtonGetGold");
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(shown<RewardPopup>());
}

// An empty message does not replace the one already set. A change of language does, putting the
// standard text in its place, since the given message exists in one language only.
TEST_F(Dialogs, AnUpdateSuggestionKeepsItsMessageUntilTheLanguageChangesAndLeadsToTheStore) {
    SuggestUpdatePopup* update = open(boards().createSuggestUpdatePopup());
    update->initValue("Faster dealing");
    update->initValue("");
    EXPECT_EQ(textOf("TextContent"), "Faster dealing");

    TextManager::getInstance()->setLanguageType(Language::English);
    NotificationManager::getInstance()->postNotification(NotificationID::LanguageChanged,
                                                         Value(ValueMap{{"language_type", 1}}));
    EXPECT_EQ(textOf("TextContent"), text(TextId::UpdateAvailable));
    press("ButtonLater");
    EXPECT_EQ(host.count("openAppInStore"), 0);

    // Later closed the first popup without calling the store, so a new one is opened to try the
    // other button.
    open(boards().createSuggestUpdatePopup());
    press("ButtonUpdate");
    EXPECT_EQ(host.count("openAppInStore"), 1);
    EXPECT_FALSE(shown<SuggestUpdatePopup>());
}

// The popup stays open from one club to the next, so the three buttons are pressed in a single
// opening. The first pair is spelled out because the type of the others is deduced from it.
TEST_F(Dialogs, EachClubOpensItsOwnLeaderboard) {
    open(boards().createLeaderboardPopup());
    for (const auto& [button, method] : {std::pair{"ButtonBillionaireClub", "showLeaderBoardBillionaireClub"},
                                         {"ButtonMillionaireClub", "showLeaderBoardMillionaireClub"},
                                         {"ButtonLevelClub", "showLeaderBoardLevel"}}) {
        press(button);
        EXPECT_EQ(host.count(method), 1) << button;
    }
    press("ButtonClose");
    EXPECT_FALSE(shown<LeaderboardPopup>());
}

// The terms come from two sources: the 3 matches and $20M from the shared jackpot settings, the 1M
// bet and $500K from the arguments. The text must also fit without being shortened.
TEST_F(Dialogs, TheJackpotRulesQuoteTheRoomsTermsInFull) {
    TextManager::getInstance()->setLanguageType(Language::English);
    s_jackpotRequire.consecutive = 3;
    s_jackpotRequire.requireMoneyMinimum = 20'000'000;
    bool read = false;
    GameUtils::showJackpotExplain2(
        &scene, [&] { read = true; }, 0, 1'000'000, 500'000);
    run(0.25);
    EXPECT_THAT(textOf("TextContent"), AllOf(HasSubstr("a 1M bet"), HasSubstr("pays in $500K"),
                                             HasSubstr("3 matches"), HasSubstr("least $20M")));
    EXPECT_FALSE(shown<engine::Text>("TextContent")->label().isShortened());
    press("ButtonOk");
    EXPECT_TRUE(read);

    // This variant is given no bet or payment, so only the terms from the shared settings are
    // looked for.
    GameUtils::showJackpotExplain(&scene);
    EXPECT_THAT(textOf("TextContent"), AllOf(HasSubstr("3 matches"), HasSubstr("least $20M")));
}

}  // namespace
}  // namespace quav::test
