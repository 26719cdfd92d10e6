/*
 * Applies the user's choice of language, sound effects and music, and offers the buttons that lead
 * out of the game or to other pages. A toggled box or a touched label goes through onCheckBoxClick
 * to one of the select methods, which redraws the boxes and changes the stored setting if it
 * differs. Because of that comparison, showSettings can pass the stored values through the same
 * methods without side effects. The panel must be loaded before any other step, since the rest
 * looks up its widgets by name.
 */
#include "lobby/LobbySettingBoard.h"

#include <array>

#include <fmt/format.h>

#include "bridge/CallToOtherLanguage.h"
#include "bridge/RemoteConfig.h"
#include "common/GameTexts.h"
#include "common/Globals.h"
#include "common/NotificationManager.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "common/UserData.h"
#include "engine/ui/Widgets.h"
#include "popups/ExitQuestion.h"
#include "popups/GameCenterPopup.h"
#include "ui/base/BoardManager.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/Press.h"
#include "ui/widgets/Recommend.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::CheckBox;
using engine::Text;

constexpr const char* kVietnameseBox = "CheckBoxLanguageVN";
constexpr const char* kEnglishBox = "CheckBoxLanguageEN";
constexpr const char* kEffectsBox = "CheckBoxSoundEffect";
constexpr const char* kMusicBox = "CheckBoxSoundBackground";

// Pairs a widget's name with the text it shows, so changeLanguage can fill the panel from tables.
struct Caption {
    const char* widget;
    TextId id;
};

// These widgets are texts themselves, so the words are set on them directly.
constexpr std::array<Caption, 3> kHeadings{{{"LabelTitle", TextId::SettingsTitle},
                                            {"LabelLanguage", TextId::SettingsLanguage},
                                            {"LabelSound", TextId::SettingsSound}}};
// These are boxes and buttons whose words sit in a child named "Label". A widget added here needs
// such a child, or changeLanguage has nothing to write to.
constexpr std::array<Caption, 9> kLabels{{{kVietnameseBox, TextId::LanguageVietnamese},
                                          {kEnglishBox, TextId::LanguageEnglish},
                                          {kEffectsBox, TextId::SoundEffects},
                                          {kMusicBox, TextId::Music},
                                          {"ButtonExit", TextId::Exit},
                                          {"ButtonMoreGame", TextId::MoreGames},
                                          {"ButtonPolicy", TextId::PrivacyPolicy},
                                          {"ButtonShare", TextId::Share},
                                          {"ButtonRate", TextId::Rate}}};

constexpr float kSpringBackSeconds = 0.05f;
constexpr float kFlashInSeconds = 0.05f;
constexpr float kFlashOutSeconds = 0.1f;

Language currentLanguage() {
    return TextManager::getInstance()->getLanguageType();
}

// Gives each visible child an equal share of the row.
void spreadOut(const engine::Node& row) {
    auto shown = row.children();
    // Works on a copy of the list, so hidden children lose their share but stay in the row.
    std::erase_if(shown, [](const engine::Node* child) { return !child->isVisible(); });
    const float share = row.size().width / static_cast<float>(shown.size());
    // x is the middle of a share: a row 600 wide with three visible children gives shares of 200
    // and positions 100, 300 and 500.
    float x = share / 2;
    for (engine::Node* child : shown) {
        child->setPositionX(x);
        x += share;
    }
}

void openPrivacyPolicy() {
    // The remote configuration can replace the link; the built-in one is passed along as the
    // default.
    CallToOtherLanguage::getInstance()->openURL(
        RemoteConfig::getString("function_privacy_policy_link", kPrivacyPageLink));
}

void switchMusic(bool on) {
    UserData* user = UserData::getInstance();
    user->setSoundBackground(on);
    if (!on) {
        SoundManager::getInstance()->stopBackgroundMusicAuto();
        return;
    }
    // The flag is cleared as it is used, so the audio focus is registered once for each time the
    // flag was set, and before the music starts.
    if (user->getRestoreSoundBG()) {
        user->setRestoreSoundBG(false);
        CallToOtherLanguage::getInstance()->forceToRegisterAudioFocusListenner();
    }
    SoundManager::getInstance()->playBackgroundMusicAuto();
}

}  // namespace

// The boxes are connected first and then set to the stored values; the words come last, once the
// panel is otherwise ready.
bool LobbySettingBoard::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/LobbySettingBoard.csb");
    connectCheckBoxes();
    connectButtons();
    showSettings();
    changeLanguage(currentLanguage());
    return true;
}

void LobbySettingBoard::connectCheckBoxes() {
    for (const char* name : {kVietnameseBox, kEnglishBox, kEffectsBox, kMusicBox}) {
        auto* box = _panel->find<CheckBox>(name);
        // The name is a pointer to a string constant, which lives as long as the program, so the
        // callback may keep it.
        box->onToggle([this, name](bool on) { onCheckBoxClick(name, on); });
        box->child("Label")->onTouch([this, name, box](engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Began) {
                playClick();
                // Touching the label does not toggle the box, so the opposite of its present state
                // is passed on. For a language box that value has no effect.
                onCheckBoxClick(name, !box->isSelected());
            }
        });
    }
}

void LobbySettingBoard::onCheckBoxClick(std::string_view name, bool on) {
    // Compares the characters, not the pointers, because name is a string_view.
    if (name == kEffectsBox) {
        selectSoundEffect(on, false);
    } else if (name == kMusicBox) {
        selectSoundBackground(on, false);
    } else {
        // The two language boxes work as a pair and ignore `on`. Touching the chosen language
        // again selects it again, which puts back the tick that the toggle has just removed.
        selectLanguage(name == kEnglishBox ? Language::English : Language::Vietnamese, false);
    }
}

void LobbySettingBoard::connectButtons() {
    onClickWithSound(_panel->find("ButtonClose"), [this] { close(false); });
    onClickWithSound(_panel->find("ButtonExit"), [this] { giveWayTo(createExitQuestion()); });
    onClickWithSound(_panel->find("ButtonMoreGame"), [this] { openMoreGames(); });
    onClickWithSound(_panel->find("ButtonPolicy"), openPrivacyPolicy);
    onClickWithSound(_panel->find("ButtonShare"), shareGame);
    onClickWithSound(_panel->find("ButtonRate"), rateGame);

    _panel->find("ButtonMoreGame")->setVisible(UserData::getInstance()->isEnableGameCenterPopup());
    _panel->find("ButtonRate")->setVisible(UserData::getInstance()->isEnableButtonRating());
    // Comes after the visibility is set, because hidden buttons get no share of the row.
    spreadOut(*_panel->find("PanelButtons"));
}

void LobbySettingBoard::initValue(int mode) {
    showSettings();
    // A mode other than these two leaves the exit button as it is.
    if (mode == kInLobby || mode == kAtTable) {
        _panel->find("ButtonExit")->setEnabled(mode == kInLobby);
    }
}

// The argument is not used: the words are whatever text() gives at the moment of the call.
void LobbySettingBoard::changeLanguage(Language) {
    for (const auto& [widget, id] : kHeadings) {
        _panel->find<Text>(widget)->setText(text(id));
    }
    for (const auto& [widget, id] : kLabels) {
        _panel->find(widget)->child<Text>("Label")->setText(text(id));
    }
    // A version name of "1.4" with code 27 reads "1.4.27".
    const std::string version = fmt::format("{}.{}", s_versionName, s_versionCode);
    _panel->find<Text>("TextVersion")->setText(text(TextId::Version, version, GameUtils::getDeveloperName()));
}

// Quiet, so the boxes take their state without the press movement.
void LobbySettingBoard::showSettings() {
    selectLanguage(currentLanguage(), true);
    selectSoundEffect(UserData::getInstance()->getSoundEffect(), true);
    selectSoundBackground(UserData::getInstance()->getSoundBackground(), true);
}

void LobbySettingBoard::showChoice(std::string_view name, bool selected, bool quiet) {
    auto* box = _panel->find<CheckBox>(name);
    // A press may come while the last one is still moving. scaleBy is relative, so without the
    // stop and the reset to 1 the box would shrink further from its half-shrunk size.
    box->stopAllActions();
    box->setScale(1);
    box->setSelected(selected);
    if (!quiet) {
        box->run(sequence(scaleBy(kPressSeconds, kPressedScale), scaleTo(kSpringBackSeconds, 1)));
    }
}

void LobbySettingBoard::selectLanguage(Language language, bool quiet) {
    // Comes first, so the language is already changed when the boxes are redrawn.
    notifyChangeLanguage(language);
    const bool vietnamese = language == Language::Vietnamese;
    const bool english = language == Language::English;
    // Both boxes are redrawn, but the newly chosen one alone may move: on choosing English aloud,
    // this box gets quiet = true and the English one quiet = false.
    showChoice(kVietnameseBox, vietnamese, quiet || !vietnamese);
    showChoice(kEnglishBox, english, quiet || !english);
}

void LobbySettingBoard::selectSoundEffect(bool on, bool quiet) {
    showChoice(kEffectsBox, on, quiet);
    // Written only on a real change, so showing the settings does not store them again.
    if (on != UserData::getInstance()->getSoundEffect()) {
        UserData::getInstance()->setSoundEffect(on);
    }
}

void LobbySettingBoard::selectSoundBackground(bool on, bool quiet) {
    showChoice(kMusicBox, on, quiet);
    // Without this check, opening the settings would stop or start the music anew.
    if (on != UserData::getInstance()->getSoundBackground()) {
        switchMusic(on);
    }
}

void LobbySettingBoard::notifyChangeLanguage(Language language) {
    if (language == currentLanguage()) {
        return;
    }
    // Set before the notification goes out, so that listeners who ask the TextManager get the new
    // language.
    TextManager::getInstance()->setLanguageType(language);
    NotificationManager::getInstance()->postNotification(
        NotificationID::LanguageChanged, Value(ValueMap{{"language_type", static_cast<int>(language)}}));
    playChangeLanguageEffect();
}

void LobbySettingBoard::playChangeLanguageEffect() {
    // Starts fully transparent, darkens the screen for 0.05 s, clears in 0.1 s and then removes
    // itself, so nothing has to keep a pointer to it.
    auto* flash = engine::create<engine::ColorLayer>(engine::kBlack.withAlpha(0));
    addChild(flash, kPopupZOrder);
    flash->run(sequence(fadeIn(kFlashInSeconds), fadeOut(kFlashOutSeconds), removeSelf()));
}

void LobbySettingBoard::openMoreGames() {
    // Asked again although connectButtons hides the button when the feature is off, because the
    // setting can change while the board is open.
    if (UserData::getInstance()->isEnableGameCenterPopup()) {
        giveWayTo(BoardManager::getInstance()->createGameCenterPopup());
    } else {
        CallToOtherLanguage::getInstance()->showAlert(text(TextId::FeatureOff));
    }
}

void LobbySettingBoard::giveWayTo(InterfacePopupBoard* popup) {
    // Attached before this board closes, while parent() still leads to the node that holds it.
    popup->attach(parent());
    close(true);
}

}  // namespace quav
