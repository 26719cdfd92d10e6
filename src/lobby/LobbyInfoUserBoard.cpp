/*
 * Fills the profile board from the user's data and keeps it current while it is open. init loads
 * the panel, connects its buttons and sets the fixed texts; initValue then puts in the user's own
 * values. Between onEnter and onExit the board listens for the server's answers to a changed name
 * or picture and for sign-ins and sign-outs, and each of these updates just the part it concerns.
 * The panel's widgets are looked up by name, so the names here have to match the layout's.
 */
#include "lobby/LobbyInfoUserBoard.h"

#include <fmt/format.h>

#include "bridge/CallToOtherLanguage.h"
#include "channel/AnswerResults.h"
#include "channel/MessageHandler.h"
#include "common/Globals.h"
#include "common/JsonHelper.h"
#include "common/NotificationManager.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "common/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/ChangeAvatarPopup.h"
#include "ui/base/BoardManager.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/ClientMoney.h"
#include "ui/widgets/FramedAvatar.h"

namespace quav {
namespace {

using engine::Button;
using engine::Text;

}  // namespace

bool LobbyInfoUserBoard::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/LobbyUserInfoBoard.csb");
    // The panel grows by the height of the service's section: one 600 high with a section of 80
    // becomes 680. Without the service, neither size nor visibility is touched.
    if (CallToOtherLanguage::getInstance()->havePlayGameService()) {
        engine::Widget* service = _panel->find("LayoutPlayGameService");
        service->setVisible(true);
        _panel->setSize({_panel->size().width, _panel->size().height + service->size().height});
    }
    connectButtons();
    // Has to exist before initValue, which uses _money without checking it.
    _money.emplace(_panel->find<Text>("LabelMoney"), "$");
    changeLanguage(TextManager::getInstance()->getLanguageType());
    return true;
}

void LobbyInfoUserBoard::connectButtons() {
    for (const char* name : {"PanelAvatar", "ButtonEdit"}) {
        onClickWithSound(_panel->find(name), [this] { openEditor(); });
    }
    for (const char* name : {"ButtonClose", "ButtonConfirm"}) {
        onClickWithSound(_panel->find(name), [this] { close(false); });
    }
    // Signing in or out changes nothing on the board here; it switches over when the notification
    // registered in onEnter arrives.
    onClickWithSound(_panel->find("ButtonSignIn"),
                     [] { CallToOtherLanguage::getInstance()->signinPlayGameService(); });
    onClickWithSound(_panel->find("ButtonSignOut"),
                     [] { CallToOtherLanguage::getInstance()->signoutPlayGameService(); });
}

// Needs init to have run. The name comes from the caller, while picture link, level, money and
// record are read from shared state at this moment.
void LobbyInfoUserBoard::initValue(const std::string& name, Avatar* avatar) {
    const UserData* user = UserData::getInstance();
    showName(name);
    showAvatarIn(*_panel->find("PanelAvatar"), user->getAvatarLink(), avatar);
    showRecord();
    _money->show(ClientMoney::shown());
    _panel->find<Text>("LabelLevel")->setText(fmt::format("Lv. {}", user->getLevel()));
    // The first state is asked for directly, as notifications tell only of later changes.
    if (CallToOtherLanguage* host = CallToOtherLanguage::getInstance(); host->havePlayGameService()) {
        showSignedIn(host->isPlayGameServiceSignedIn());
    }
}

// The parameter is not used: text() is asked for each label. Values such as name, level and record
// are left alone, so this can run before initValue.
void LobbyInfoUserBoard::changeLanguage(Language) {
    _panel->find<Text>("TextTitle")->setText(text(TextId::ProfileTitle));
    _panel->find<Text>("LabelTotalTitle")->setText(text(TextId::MatchesPlayed));
    _panel->find<Text>("LabelTotalWinTitle")->setText(text(TextId::MatchesWon));
    _panel->find<Text>("LabelTotalWinRateTitle")->setText(text(TextId::WinRate));
    _panel->find<Text>("TitleSigned")->setText(text(TextId::SignedIn));
    _panel->find<Text>("TitleNotSign")->setText(text(TextId::NotSignedIn));
    _panel->find<Button>("ButtonSignIn")->setLabel(text(TextId::SignIn));
    _panel->find<Button>("ButtonSignOut")->setLabel(text(TextId::SignOut));
    _panel->find<Button>("ButtonEdit")->setLabel(text(TextId::Edit));
}

void LobbyInfoUserBoard::showName(const std::string& name) {
    _panel->find<Text>("TextUsername")->setText(name);
}

// Matches played are not stored but added up from wins and losses: 3 wins and 1 loss show 4 played
// and a rate of 75.00%.
void LobbyInfoUserBoard::showRecord() {
    const int played = saturatingAdd(s_winNumber, s_loseNumber);
    // With no matches the rate is 0 rather than a division by zero. Converting the wins to float
    // first avoids both an integer division, which would drop the fraction, and an integer
    // overflow in the product.
    const float winRate =
        played > 0 ? static_cast<float>(s_winNumber) * kPercent / static_cast<float>(played) : 0;
    _panel->find<Text>("LabelTotal")->setText(std::to_string(played));
    _panel->find<Text>("LabelTotalWin")->setText(std::to_string(s_winNumber));
    _panel->find<Text>("LabelTotalWinRate")->setText(fmt::format("{:.2f}%", winRate));
}

// Exactly one of the two parts is visible after each call.
void LobbyInfoUserBoard::showSignedIn(bool signedIn) {
    _panel->find("SignedIn")->setVisible(signedIn);
    _panel->find("NotSigned")->setVisible(!signedIn);
}

void LobbyInfoUserBoard::openEditor() {
    ChangeAvatarPopup* editor = BoardManager::getInstance()->createChangeAvatarPopup();
    editor->initValue();
    // The editor is attached to this board's parent, not to the board itself, which stays open; a
    // saved change comes back through onServerResponse.
    editor->attach(parent());
}

void LobbyInfoUserBoard::onEnter() {
    InterfacePopupBoard::onEnter();
    // The handlers are bound to a bare this, so each registration made here has to be undone in
    // onExit, before the board can go.
    for (const MessageID id : {MessageID::ChangeNameAnswer, MessageID::ChangeProfilePictureAnswer}) {
        MessageHandler::getInstance()->registerHandleMessage(
            this, id, std::bind_front(&LobbyInfoUserBoard::onServerResponse, this));
    }
    for (const auto id : {NotificationID::GameServiceSignedIn, NotificationID::GameServiceSignedOut}) {
        NotificationManager::getInstance()->registerNotificationWithData(
            this, id, std::bind_front(&LobbyInfoUserBoard::onReceiveNotificationValue, this));
    }
}

void LobbyInfoUserBoard::onExit() {
    InterfacePopupBoard::onExit();
    MessageHandler::getInstance()->unregisterHandleMessage(this);
    // Notifications are dropped one id at a time, so an id added in onEnter needs its own line
    // here; the message handlers go with a single call.
    NotificationManager::getInstance()->unregisterNotification(this, NotificationID::GameServiceSignedIn);
    NotificationManager::getInstance()->unregisterNotification(this, NotificationID::GameServiceSignedOut);
}

void LobbyInfoUserBoard::onServerResponse(MessageID id, const JsonDocument& answer) {
    // A refused change leaves both the stored user data and the board as they were.
    if (JsonHelper::getInt(answer, "result") != kResultOk) {
        return;
    }
    // Anything but a name answer is taken for a picture answer, which holds because onEnter
    // registers only those two ids. A third would need its own branch.
    if (id == MessageID::ChangeNameAnswer) {
        onChangeUserName(answer);
    } else {
        onChangeUserAvatar(answer);
    }
}

void LobbyInfoUserBoard::onChangeUserName(const JsonValue& answer) {
    // Stores and shows the name from the answer, not what was typed, so the board follows what the
    // server accepted.
    const std::string name = JsonHelper::getString(answer, "name");
    UserData::getInstance()->setUserName(name);
    showName(name);
}

void LobbyInfoUserBoard::onChangeUserAvatar(const JsonValue& answer) {
    const std::string picture = JsonHelper::getString(answer, "img_path");
    UserData::getInstance()->setAvatarLink(picture);
    showAvatarIn(*_panel->find("PanelAvatar"), picture);
}

void LobbyInfoUserBoard::onReceiveNotificationValue(void* /*sender*/, NotificationID id, const Value&) {
    // Of the two ids registered, the one that is not a sign-in is a sign-out, so a single
    // comparison decides.
    showSignedIn(id == NotificationID::GameServiceSignedIn);
}

}  // namespace quav
