/*
 * Shows the ticket for the selected place and table, lets the user choose a bet, and sends the
 * request to join. The selector holds the bet and city, and the getters and setters of the board
 * work on it directly. `initValue` needs the panel that `init` loads. While the board is on stage
 * it listens for the shop's closing, and then asks for a new ticket instead of redrawing itself.
 */
#include "lobby/LobbyTicketFlightBoard.h"

#include <cmath>

#include <fmt/format.h>

#include "channel/MessageSender.h"
#include "common/GameTexts.h"
#include "common/NotificationManager.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "common/UserData.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyTableNew.h"
#include "popups/NotifyPopup.h"
#include "popups/StandardPopups.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/Press.h"

namespace quav {
namespace {

using engine::Text;
using engine::TouchPhase;

constexpr engine::Size kLuckyNoticeSize{650, 350};

// Rounded to the tenth that the board shows before it is cut, or a float's 0.53 would give 52.
int wholePercent(float fraction) {
    // The division is between whole numbers, so it cuts: 0.057 becomes 57 and then 5, while the
    // board shows 5.7 %.
    return static_cast<int>(std::lround(fraction * 1000) / 10);
}

}  // namespace

bool LobbyTicketFlightBoard::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/LobbyTicketFlightBoard.csb");
    // A bet reported by the selector goes into `UserData` at once, so it is kept even if the board
    // is closed without joining.
    _selector.bind(*_panel, [](double bet) { UserData::getInstance()->setBet(bet); });
    // No click sound is bound here, as `join` plays its own: the take-off if it goes ahead, a
    // click if it is refused.
    _panel->find("ButtonFlightNow")->onClick([this] { join(); });
    _panel->find("PanelTouchTable")->onTouch([this](TouchPhase phase) { onTableTouch(phase); });
    onClickWithSound(_panel->find("PanelLucky"), [this] { explainLuckyBonus(); });
    onClickWithSound(_panel->find("ButtonClose"), [this] { close(false); });
    changeLanguage(TextManager::getInstance()->getLanguageType());
    return true;
}

void LobbyTicketFlightBoard::initValue(CityType city, double bet, float luckyPercent) {
    setCityType(city);
    setBet(bet);
    _luckyPercent = luckyPercent;
    _panel->find<Text>("TextLuckyPercent")->setText(fmt::format("{:.1f} %", luckyPercent * kPercent));
    _panel->find<engine::ImageView>("ImageTable")
        ->setFrame(LobbyTableNew::pictureOf(UserData::getInstance()->getIdTableSelected()));
    // Comes last, so that the selector already has the city and the bet of this ticket.
    _selector.updateBetRange();
}

void LobbyTicketFlightBoard::changeLanguage(Language) {
    _panel->find<Text>("TextBMTitle")->setText(text(TextId::TicketTitle));
    _panel->find<Text>("TextBMFilghtNow")->setText(text(TextId::TicketPlay));
    _panel->find<Text>("TextTableTitle")->setText(text(TextId::YourTable));
    _panel->find<Text>("TextLuckyHint")->setText(text(TextId::LuckyBonus));
}

void LobbyTicketFlightBoard::onEnter() {
    InterfacePopupBoard::onEnter();
    // The callback holds a plain `this`, so `onExit` must take the registration back.
    NotificationManager::getInstance()->registerNotification(
        this, NotificationID::ShopTableClosed,
        [this](void*, NotificationID, engine::Ref*) { onNotifyEvent(); });
}

void LobbyTicketFlightBoard::onExit() {
    InterfacePopupBoard::onExit();
    setState(State::Closed);
    NotificationManager::getInstance()->unregisterNotification(this, NotificationID::ShopTableClosed);
}

// The shop may have changed the table and the money, so the lobby is made to replace this ticket.
void LobbyTicketFlightBoard::onNotifyEvent() {
    const UserData* user = UserData::getInstance();
    MessageSender::requestOpenTicket(user->getIdPlaceSelected(), user->getIdTableSelected());
}

void LobbyTicketFlightBoard::join() {
    // The server would seat the user at any bet that the money covers, listed or not.
    if (GameUtils::refuseJoinWithoutBet(parent(), _selector)) {
        close(false);
        playClick();
        return;
    }
    UserData* user = UserData::getInstance();
    // The place and table are read from `UserData` at the moment of joining, the bet from the
    // selector.
    MessageSender::requestFlightNow(user->getIdPlaceSelected(), user->getIdTableSelected(), getBet());
    close(false);
    user->setBet(getBet());
    SoundManager::playSoundEffect(SoundEvent::TakeOff);
}

void LobbyTicketFlightBoard::onTableTouch(TouchPhase phase) {
    followPress(*_panel->find("PanelTouchTable"), phase, [this] {
        // A tap that ends while the board is in another state, such as closed, must not open the
        // shop. `_scene` is null until `setLobbyScene` is called, which has to happen before this.
        if (getState() == State::Opened) {
            _scene->openShopTable();
            playClick();
        }
    });
}

void LobbyTicketFlightBoard::explainLuckyBonus() {
    const std::string rules =
        text(TextId::LuckyBonusRules, GameUtils::getBonusRateText(0), wholePercent(_luckyPercent));
    NotifyPopup::show(_scene, rules)->setSize(kLuckyNoticeSize.width, kLuckyNoticeSize.height);
}

}  // namespace quav
