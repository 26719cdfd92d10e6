/*
 * Runs one place of the lobby on a layout that it is given: its title, its locked or unlocked
 * panel, its price and its animations. The constructor connects the buttons, and initValue then
 * supplies the id and state that their handlers read when clicked. A finished touch first lets the
 * layout spring back, and only then does select ask the server for a ticket or shake the picture
 * of a locked place. Places can be looked up by id in a shared list, from which each removes
 * itself when destroyed.
 */
#include "lobby/LobbyPlace.h"

#include <algorithm>
#include <array>

#include "channel/MessageSender.h"
#include "common/MoneyText.h"
#include "common/NotificationManager.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "common/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyScene.h"
#include "popups/StandardPopups.h"
#include "server/profile/CityType.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/Marker.h"
#include "ui/widgets/Press.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::Widget;

// By place id, from 1.
constexpr std::array kTitles{TextId::PlaceTwoPlayers, TextId::PlaceThreePlayers, TextId::PlaceFourPlayers,
                             TextId::PlaceJackpot};

// Pressing, letting go and selecting all animate the layout's scale, so they run under one tag and
// do not pull against each other.
constexpr int kPressTag = 1;

// Distances from the resting position, not from the step before. The swings shrink, and the last
// one, 0, brings the picture back to the centre after 6 steps of 0.075 s, 0.45 s in all.
constexpr std::array kShakeOffsets{3.75f, -3.0f, 2.25f, -1.5f, 0.75f, 0.0f};
constexpr float kShakeStepSeconds = 0.075f;

// From 0 the spin covers two full turns and 120 degrees. The picture is then set to 300 and turns
// the last 60 degrees to 360, which looks the same as 0; together this takes 0.6 s.
constexpr float kSpinDegrees = 840;
constexpr float kSpinSeconds = 0.5f;
constexpr float kLandingFromDegrees = 300;
constexpr float kFacingDegrees = 360;
constexpr float kLandingSeconds = 0.1f;

constexpr int kRippleOpacity = 90;
constexpr float kRippleScale = 1.5f;
constexpr float kRippleSeconds = 0.75f;

// A faint copy of the picture swells out from behind it.
void ripple(const Widget& picture) {
    Widget* echo = engine::clone(&picture);
    echo->setScale(1);
    echo->setOpacity(kRippleOpacity);
    // One step below the picture in the same parent, so that only what swells past its edge is
    // seen. The copy removes itself at the end, or each ripple would leave an invisible widget
    // behind.
    picture.parent()->addChild(echo, picture.zOrder() - 1);
    echo->run(
        sequence(together(scaleTo(kRippleSeconds, kRippleScale), fadeOut(kRippleSeconds)), removeSelf()));
}

}  // namespace

void LobbyPlace::setListPlace(const std::vector<engine::Handle<LobbyPlace>>& places) {
    _listPlace.assign(places.begin(), places.end());
}

// Returns null for an id that is not in the list. An id is found only once initValue has set it.
LobbyPlace* LobbyPlace::getLobbyPlaceByID(int id) {
    const auto found = std::ranges::find(_listPlace, id, &LobbyPlace::_id);
    return found == _listPlace.end() ? nullptr : *found;
}

LobbyPlace::LobbyPlace(LobbyScene* scene, Widget* layout)
    : _scene(scene),
      _layout(layout),
      _cityPanel(layout->find("PanelCity")),
      _unlockPanel(layout->find("PanelUnlock")),
      _lockPanel(layout->find("PanelLock")) {
    // Both panels stay hidden until initValue sets a state, so that a place without data shows
    // neither.
    _unlockPanel->setVisible(false);
    _lockPanel->setVisible(false);

    // A new profile replaces the places but not their layouts, so the handlers hold on to this one.
    const engine::Handle<LobbyPlace> self = this;
    // The id is read at the click, not captured here, as initValue sets it only after the
    // constructor.
    onClickWithSound(_lockPanel->find("ButtonUnlock"),
                     [self] { MessageSender::requestUnlockCity(self->_id); });
    _unlockPanel->find("ButtonAction")->onClick([self] { self->touchEnd(); });
    // Not every layout has a guide button, and where there is one, it answers only for the jackpot
    // place.
    if (Widget* guide = layout->findOptional("ButtonGuide")) {
        guide->onClick([self] {
            if (self->_id == static_cast<int>(CityType::Jackpot)) {
                playClick();
                GameUtils::showJackpotExplain(self->_scene);
            }
        });
    }
    // This handler holds a bare this, unlike the buttons' handlers, so the destructor has to
    // unregister it.
    NotificationManager::getInstance()->registerNotificationWithData(
        this, NotificationID::LanguageChanged, [this](void*, NotificationID, const Value& value) {
            changeLanguage(static_cast<Language>(value["language_type"].asInt()));
        });
}

LobbyPlace::~LobbyPlace() {
    std::erase(_listPlace, this);
    // Asks for an existing instance, so that a place destroyed after the bus does not call on one
    // that is gone.
    if (NotificationManager* bus = NotificationManager::existingInstance()) {
        bus->unregisterNotification(this);
    }
}

void LobbyPlace::initValue(int id, State state, const std::string& name, long price) {
    _id = id;
    _name = name;
    _price = price;
    setState(state);
    const auto cost = static_cast<double>(price);
    _lockPanel->find<engine::Text>("Label")->setText(GameUtils::MoneyFormat(cost, "$"));
    // The mark on the lock panel says that the user can afford the place; money equal to the price
    // is enough.
    showBuyNotify(UserData::getInstance()->getMoney() >= cost);
    // Comes after _id is set, since the title is chosen by it.
    changeLanguage(TextManager::getInstance()->getLanguageType());
}

void LobbyPlace::setState(State state) {
    _state = state;
    // A state out of range is remembered but leaves the panels as they were; select then treats it
    // as locked, as it is not Unlocked.
    if (state < State::Unavailable || state > State::Unlocked) {
        return;
    }
    _unlockPanel->setVisible(state == State::Unlocked);
    _lockPanel->setVisible(state != State::Unlocked);
}

void LobbyPlace::showBuyNotify(bool show) {
    showMarker(_lockPanel->find("ImageNotify"), show);
}

void LobbyPlace::changeLanguage(Language) {
    // Ids count from 1 and the array from 0: id 4 takes kTitles[3], the jackpot, while 0 or 5
    // leaves the layout's title as it is.
    if (_id >= 1 && _id <= std::ssize(kTitles)) {
        _layout->find<engine::Text>("TextTitle")->setText(text(kTitles[_id - 1]));
    }
    _unlockPanel->find<engine::Button>("ButtonAction")->setLabel(text(TextId::PlacePlay));
}

void LobbyPlace::touchBegin() {
    _layout->runInstead(pressTo(kPressedScale), kPressTag);
}

// Only springs back, for a touch that is not to select the place.
void LobbyPlace::playActionTouchEnd() {
    _layout->runInstead(pressTo(1), kPressTag);
}

void LobbyPlace::touchEnd() {
    // The handle keeps the place alive until the animation has ended and select has run, even if
    // the lobby replaces its places meanwhile.
    _layout->runInstead(sequence(pressTo(1), call([self = engine::Handle(this)] { self->select(); })),
                        kPressTag);
}

void LobbyPlace::select() {
    if (_state == State::Unlocked) {
        UserData* user = UserData::getInstance();
        // A locked place does not get this far, so the user's selected place changes only for one
        // that can be opened.
        user->setIdPlaceSelected(_id);
        MessageSender::requestOpenTicket(_id, user->getIdTableSelected());
    } else {
        playActionVibration();
    }
    playClick();
}

// Both animations of the city begin here. One cut short would otherwise leave the picture aside or
// tilted, and the next would take that as its starting point.
void LobbyPlace::settleCity() {
    _cityPanel->stopAllActions();
    _cityPanel->setPosition(_layout->size().center());
    _cityPanel->setTurn(0);
}

void LobbyPlace::playActionVibration() {
    settleCity();
    ActionList shake;
    for (const float offset : kShakeOffsets) {
        // All targets are worked out before the shake runs, while the picture still rests at the
        // centre, so the offsets do not add up.
        const engine::Vec2 aside = _cityPanel->position() + engine::Vec2{offset, 0};
        shake.push_back(eased(Ease::ExponentialInOut, moveTo(kShakeStepSeconds, aside)));
    }
    _cityPanel->run(sequence(shake));
}

void LobbyPlace::reopenTicket() {
    settleCity();
    // Not after the spin: by then the user may hold the ticket of another place.
    UserData::getInstance()->setIdPlaceSelected(_id);
    // The steps run strictly in turn: spin, jump to the landing angle, land, and only then the
    // ripple, which copies the layout's background rather than the turning city.
    _cityPanel->run(sequence(eased(Ease::CubicIn, turnBy(kSpinSeconds, kSpinDegrees)),
                             callWithNode([](engine::Node& city) { city.setTurn(kLandingFromDegrees); }),
                             eased(Ease::CubicIn, turnTo(kLandingSeconds, kFacingDegrees)),
                             call([layout = _layout] { ripple(*layout->find("Background")); })));
}

}  // namespace quav
