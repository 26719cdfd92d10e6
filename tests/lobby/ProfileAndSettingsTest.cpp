/*
 * Checks the player's profile, its name and picture editor and the settings board by touching them
 * in a running lobby. The fixture launches with 50,000 before each test body, so host answers and
 * remote values set in a test take effect on an already running game. Changes are checked twice
 * where they must last: at once on the screen, and again after a relaunch.
 */
#include <gtest/gtest.h>

#include "common/Calendar.h"
#include "common/Globals.h"
#include "common/NotificationManager.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "engine/input/Input.h"
#include "engine/ui/CheckBox.h"
#include "lobby/LobbyInfoUserBoard.h"
#include "lobby/LobbySettingBoard.h"
#include "popups/ChangeAvatarPopup.h"
#include "popups/YesNoConfirmPopup.h"
#include "support/game/CountTrace.h"
#include "support/game/RunningGame.h"
#include "support/game/Shortcuts.h"

namespace quav::test {
namespace {

using engine::CheckBox;
using engine::Key;

// The picture a fresh profile starts with; the tests rely on it being the one ticked when the
// editor first opens.
constexpr const char* kFirstAvatar = "BotAvatar/54.png";
constexpr const char* kOtherAvatar = "BotAvatar/13.png";

class ProfileAndSettingsTest : public ::testing::Test, public RunningGame {
protected:
    ProfileAndSettingsTest() { launchToQuietLobby(50'000); }

    // The box has to be on screen, since the result of the search is dereferenced unchecked.
    static bool isOn(std::string_view box) { return shown<CheckBox>(box)->isSelected(); }

    // A picture's name is that of the check box's parent, so the picture path doubles as the node
    // name. The search covers the whole screen and would also report a selected box of another
    // board, which is why it is used with the editor open.
    static std::vector<std::string> tickedAvatars() {
        std::vector<std::string> names;
        for (engine::Node* node : shownNodes()) {
            if (auto* box = dynamic_cast<CheckBox*>(node); box && box->isSelected()) {
                names.push_back(box->parent()->name());
            }
        }
        return names;
    }

    // The profile does not open in the frame of the touch, so a second is run before its widgets
    // are looked for.
    void openProfile() {
        press("PanelInfoUser");
        run(1);
    }

    void openEditor() {
        openProfile();
        press("ButtonEdit");
    }

    // The length is counted in bytes, and an accented letter takes several in UTF-8, so there can
    // be more Backspaces than letters. The surplus falls on an empty field. An empty name leaves
    // the field cleared.
    void typeName(std::string_view name) {
        press("TextFieldName");
        for (std::size_t left = textOf("TextFieldName").size(); left > 0; --left) {
            pressKey(Key::Backspace);
        }
        engine::input().typeText(name);
        step();
    }

    // Touches the caption instead of the box, to show that the caption works the switch as well.
    void pressLabelOf(std::string_view box) {
        tap(*shown<CheckBox>(box)->child("Label"));
        run(1);
    }

    void relaunch() {
        relaunchToLobby();
        run(2);
    }
};

// The name is cut after 12 characters, not bytes: "Nguyễn Thị Á" is 6 + 1 + 3 + 1 + 1. Saving
// leaves the editor open, and closing it afterwards raises no question, as nothing is left
// unsaved.
TEST_F(ProfileAndSettingsTest, ANewNameAndPictureShowAtOnceAndAfterARestart) {
    openEditor();
    EXPECT_EQ(tickedAvatars(), std::vector<std::string>{kFirstAvatar});
    typeName("Nguyễn Thị Ánh Tuyết");
    press(kOtherAvatar);
    EXPECT_EQ(tickedAvatars(), std::vector<std::string>{kOtherAvatar});
    press("ButtonSave");
    ASSERT_TRUE(shown<ChangeAvatarPopup>());
    press("ButtonClose");
    EXPECT_FALSE(shown<ChangeAvatarPopup>());
    EXPECT_EQ(textOf("TextUsername"), "Nguyễn Thị Á");

    relaunch();
    EXPECT_EQ(textOf("TextBMNameUser"), "Nguyễn Thị Á");
    openEditor();
    EXPECT_EQ(tickedAvatars(), std::vector<std::string>{kOtherAvatar});
}

// Leaving with a change pending asks first. No closes the editor and drops the new picture. Yes
// saves, but field by field: the picture is taken while the emptied name is ignored and the old
// one kept.
TEST_F(ProfileAndSettingsTest, TheEditorAsksAboutUnsavedChangesAndNeverSavesAnEmptyName) {
    const std::string name = user().getUserName();
    openEditor();
    press(kOtherAvatar);
    pressKey(Key::Back);
    run(1);
    press("ButtonNo");
    EXPECT_FALSE(shown<ChangeAvatarPopup>());
    EXPECT_EQ(user().getAvatarLink(), kFirstAvatar);

    press("ButtonEdit");
    typeName("");
    press(kOtherAvatar);
    press("ButtonClose");
    press("ButtonYes");
    EXPECT_FALSE(shown<ChangeAvatarPopup>());
    EXPECT_EQ(user().getAvatarLink(), kOtherAvatar);
    EXPECT_EQ(user().getUserName(), name);
}

// With no games played the rate must read 0.00% instead of dividing by zero. One win and two
// losses make 3 games and 33.33%.
TEST_F(ProfileAndSettingsTest, TheProfileShowsTheRecordAndFollowsTheGamesService) {
    openProfile();
    EXPECT_EQ(textOf("LabelTotalWinRate"), "0.00%");
    EXPECT_FALSE(shown("LayoutPlayGameService"));
    press("ButtonClose");

    // The record and the host's answer are changed while the profile is closed; the next opening
    // picks them up.
    s_winNumber = 1;
    s_loseNumber = 2;
    host.answer("havePlayGameService", true);
    openProfile();
    EXPECT_EQ(textOf("LabelTotal"), "3");
    EXPECT_EQ(textOf("LabelTotalWinRate"), "33.33%");
    press("ButtonSignIn");
    EXPECT_EQ(host.count("signinPlayGameService"), 1);
    // The button only asks the host to sign in. This notification reports the outcome, and after
    // it the sign-out button has replaced the sign-in one.
    NotificationManager::getInstance()->postNotification(NotificationID::GameServiceSignedIn,
                                                         Value("signin"));
    EXPECT_TRUE(shown("ButtonSignOut"));
    EXPECT_FALSE(shown("ButtonSignIn"));
}

// The amount must hold at $50.000 while the bonus is unclaimed, then count up by the bonus of
// 50,000 to 100,000.
TEST_F(ProfileAndSettingsTest, AnHourlyBonusTakenAsTheProfileOpensShowsInItsMoneyOnceClaimed) {
    // An hour on the game's clock makes the bonus due.
    clock.advance(kSecondsPerHour);
    run(1.5);
    // The profile opens a moment after its panel is touched, and the lobby takes touches until then: the
    // bonus touched in the slow frame that opens the profile comes over it.
    tapInOneFrame(*shown("PanelInfoUser"));
    step();
    tapInOneFrame(*shown("ButtonHourlyBonus"));
    step(0.25);
    run(1);
    ASSERT_TRUE(shown<LobbyInfoUserBoard>());
    EXPECT_EQ(textOf("LabelMoney"), "$50.000");
    tapInOneFrame(*shown("ButtonGetGold"));
    expectCount(*this, "LabelMoney", 50'000, 100'000);
    EXPECT_EQ(money(), 100'000);
}

// The two language boxes exclude each other: choosing English by its caption clears the Vietnamese
// one. Both the open board and the lobby behind it change without being reopened.
TEST_F(ProfileAndSettingsTest, TheLanguageChangesEverywhereAndIsKept) {
    press("ButtonSetting");
    press("CheckBoxLanguageVN");
    EXPECT_TRUE(isOn("CheckBoxLanguageVN"));

    pressLabelOf("CheckBoxLanguageEN");
    EXPECT_FALSE(isOn("CheckBoxLanguageVN"));
    EXPECT_EQ(textOf("LabelTitle"), "Settings");
    EXPECT_EQ(textOf("ButtonAction"), "Play now");

    relaunch();
    press("ButtonSetting");
    EXPECT_TRUE(isOn("CheckBoxLanguageEN"));
    EXPECT_EQ(textOf("LabelTitle"), "Settings");
}

// One switch is worked by its box and the other by its caption. Both must still be off after a
// relaunch.
TEST_F(ProfileAndSettingsTest, TheSoundSwitchesActAtOnceAndAreKept) {
    press("ButtonSetting");
    ASSERT_TRUE(audio.musicPlaying);
    press("CheckBoxSoundEffect");
    pressLabelOf("CheckBoxSoundBackground");
    EXPECT_FALSE(audio.musicPlaying);

    // Cleared after the switch is off, so an effect found later can only come from the relaunch or
    // from opening the settings again.
    audio.effects.clear();
    relaunch();
    press("ButtonSetting");
    EXPECT_FALSE(isOn("CheckBoxSoundEffect"));
    EXPECT_FALSE(isOn("CheckBoxSoundBackground"));
    EXPECT_FALSE(audio.musicPlaying);
    EXPECT_TRUE(audio.effects.empty());

    // As after the host has taken the music away.
    user().setRestoreSoundBG(true);
    // Switching the music on by hand also settles the pending restore, so the flag is cleared, and
    // the host is asked for the audio focus exactly once.
    press("CheckBoxSoundBackground");
    EXPECT_TRUE(audio.musicPlaying);
    EXPECT_FALSE(user().getRestoreSoundBG());
    EXPECT_EQ(host.count("forceToRegisterAudioFocusListenner"), 1);
}

// Two presses leave a single call, and its text carries the link of the second setting. The count
// is asserted before the first entry is read.
TEST_F(ProfileAndSettingsTest, SharesTheConfiguredLinkUnlessSharingIsBlank) {
    press("ButtonSetting");
    host.setRemote("function_share_game_json_data", std::string());
    press("ButtonShare");
    host.setRemote("function_share_game_json_data", std::string(R"({"data": "quav.example"})"));
    press("ButtonShare");
    const auto shares = host.calls("shareDataToMessenger");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(std::get<std::string>(shares[0].arguments.at(1)),
              text(TextId::ShareMessage, "Quav", "quav.example"));
}

// At a table the exit button raises no question. Elsewhere the settings are opened again for each
// answer, with No tried first while no quit has been requested.
TEST_F(ProfileAndSettingsTest, QuitsAfterAskingAndNeverFromATable) {
    press("ButtonSetting");
    shown<LobbySettingBoard>()->initValue(LobbySettingBoard::kAtTable);
    press("ButtonExit");
    EXPECT_FALSE(shown<YesNoConfirmPopup>());
    press("ButtonClose");

    for (const std::string answer : {"ButtonNo", "ButtonYes"}) {
        press("ButtonSetting");
        press("ButtonExit");
        press(answer);
        EXPECT_EQ(engine::Engine::current().isQuitRequested(), answer == "ButtonYes");
    }
}

}  // namespace
}  // namespace quav::test
