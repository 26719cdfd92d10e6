/*
 * Connects the layer's buttons to the scene and runs the quit state, the block for playing on, the
 * room plate and the bonus ribbon. A wish to leave goes through `requestQuit`, which may ask
 * first, and ends in `setQuitState`, which swaps the two quit buttons and tells the scene. The
 * ribbon is driven by `setBonusRate`, which keeps the rate for the explanation and lets
 * `showLayoutBonus` slide the ribbon in or out. The resting places of the block and the ribbon are
 * stored once, and the slides are measured from them.
 */
#include <fmt/core.h>

#include "bridge/Firebase.h"
#include "common/GameTexts.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "engine/action/Actions.h"
#include "engine/ui/Text.h"
#include "lobby/LobbySettingBoard.h"
#include "popups/NotifyPopup.h"
#include "popups/YesNoConfirmPopup.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "ui/base/BoardManager.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/Marker.h"
#include "ui/widgets/MoneyLabel.h"

// The heads-up layer's buttons, its room plate and its bonus ribbon.

namespace quav {

using namespace engine::actions;

void GPVorlInterfaceLayer::initButtons() {
    onClickWithSound(_root->find("ButtonSettings"), [this] { openSettings(); });
    onClickWithSound(_root->find("ButtonTutorial"), [this] {
        Firebase::logOpenTutorial();
        _scene->showTutorial(true);
    });
    onClickWithSound(_root->find("ButtonCloseState"), [this] { requestQuit(); });
    onClickWithSound(_root->find("ButtonOpenState"), [this] { setQuitState(false); });
    onClickWithSound(_continueBlock->child("ButtonContinue"), [this] { _scene->onContinue(); });
    onClickWithSound(_continueBlock->child("ButtonChooseBet"), [this] { _scene->onChooseBet(); });
    // Brings the two quit buttons into step with the state. Passing false does not call the
    // scene's `onQuit`, so this is harmless during set-up.
    setQuitState(false);
    showNotifyBack(false);
}

void GPVorlInterfaceLayer::openSettings() {
    LobbySettingBoard* board = BoardManager::getInstance()->createLobbySettingBoard();
    board->initValue(LobbySettingBoard::kAtTable);
    board->attach(_scene);
}

// Leaving.

void GPVorlInterfaceLayer::requestQuit() {
    if (!_scene->inRound()) {
        setQuitState(true);
        return;
    }
    // An earlier question is removed first, so pressing the button again does not stack a second
    // one.
    _scene->removePopup(BoardID::YesNoConfirm);
    YesNoConfirmPopup* question = BoardManager::getInstance()->createYesNoConfirmPopup();
    question->setContent(text(TextId::LeaveJackpotQuestion));
    // Any answer but Yes leaves the quit state as it was; the question closes either way.
    question->setCallback([this, question](YesNoConfirmResult answer) {
        if (answer == YesNoConfirmResult::Yes) {
            setQuitState(true);
        }
        question->close(false);
    });
    question->attach(_scene);
}

// Exactly one of the two buttons is visible at a time. There is no check for a repeated value, so
// each call with true reaches the scene again.
void GPVorlInterfaceLayer::setQuitState(bool requested) {
    _quitRequested = requested;
    _root->find("ButtonOpenState")->setVisible(requested);
    _root->find("ButtonCloseState")->setVisible(!requested);
    if (requested) {
        _scene->onQuit();
    }
}

void GPVorlInterfaceLayer::showNotifyBack(bool visible) {
    constexpr int kPulses = 3;
    // The badge may be absent from a layout, and then nothing happens; `LayoutButtonQuit` itself
    // has to exist.
    if (engine::Widget* badge = _root->find("LayoutButtonQuit")->findOptional("ImageNotify")) {
        showMarker(badge, visible, kPulses);
    }
}

// Playing on.

void GPVorlInterfaceLayer::showLayoutContinue(bool visible) {
    constexpr engine::Vec2 kOffScreen{300, 0};
    constexpr float kSlideSeconds = 0.5f;
    constexpr float kFadeSeconds = 0.25f;

    _continueBlock->setVisible(visible);
    if (visible) {
        // Showing the block again in mid-slide starts over from 300 to the right of its home. The
        // old actions are stopped first, or two moves would pull at the same position. Hiding is
        // immediate and has no slide.
        _continueBlock->stopAllActions();
        _continueBlock->setPosition(_continueHome + kOffScreen);
        _continueBlock->setOpacity(0);
        _continueBlock->run(
            together(eased(Ease::BackOut, moveTo(kSlideSeconds, _continueHome)), fadeIn(kFadeSeconds)));
    }
}

void GPVorlInterfaceLayer::setChangeBetEnabled(bool enabled) {
    constexpr engine::Color kDimmed{150, 150, 150};
    engine::Widget* button = _continueBlock->child("ButtonChooseBet");
    button->setEnabled(enabled);
    button->setTint(enabled ? engine::kWhite : kDimmed);
}

// The room and the bonus.

void GPVorlInterfaceLayer::initRoomInfo() {
    constexpr float kBesideJackpotPanel = 240;
    if (_scene->isJackpot()) {
        _root->find("RoomInfoLayout")->pinLeft(kBesideJackpotPanel);
    }
    _ribbon = _root->find("LayoutBonus");
    // Read before the first slide moves the ribbon. Hiding it here agrees with `_ribbonWanted`,
    // which starts out false.
    _ribbonHome = _ribbon->position();
    _ribbon->setVisible(false);
    onClickWithSound(_ribbon, [this] { explainBonus(); });
}

// The city and the last figure are unused. The rate is only written on the ribbon, 2 as "X2.0";
// the ribbon is not shown by this, and `_bonusRate` keeps its value.
void GPVorlInterfaceLayer::setRoomInfo(CityType, int table, double bet, float bonusRate, float) {
    initTable(table);
    setBetMoney(truncateTo<long long>(bet));
    _ribbon->child<engine::Text>("TextBonus")->setText(fmt::format("X{:.1f}", bonusRate));
}

void GPVorlInterfaceLayer::setBetMoney(long long bet) {
    showDollars(_root->find<engine::Text>("TextBet"), static_cast<double>(bet));
}

// The text moves with its ribbon, so during a slide this gives a point on the way, not the resting
// place.
engine::Vec2 GPVorlInterfaceLayer::getPositionTextBonus() const {
    return _ribbon->child("TextBonus")->worldPosition();
}

void GPVorlInterfaceLayer::setBonusRate(float rate) {
    _bonusRate = rate;
    // At a rate of 1 the old text is kept, so the ribbon still shows the former bonus while it
    // slides out. A change from 2 to 3 rewrites the text in place, because `showLayoutBonus`
    // returns early when the ribbon is already wanted.
    if (rate != 1) {
        _ribbon->child<engine::Text>("TextBonus")->setText(fmt::format(" x{:.0f}", rate));
    }
    showLayoutBonus(rate != 1);
}

void GPVorlInterfaceLayer::showLayoutBonus(bool visible) {
    constexpr float kSlideSeconds = 0.4f;
    constexpr engine::Vec2 kTuckedAway{-100, 0};

    // Compared with what was last asked for, not with the widget's visibility, since the ribbon is
    // still visible while it slides out. A request to show it 0.2 s into the 0.4 s slide therefore
    // gets through.
    if (visible == _ribbonWanted) {
        return;
    }
    _ribbonWanted = visible;
    // Also drops the `hide` waiting at the end of a slide out, which would otherwise make a ribbon
    // that was just called back disappear.
    _ribbon->stopAllActions();
    if (visible) {
        SoundManager::playSoundEffect(SoundEvent::BonusWin);
        _ribbon->setVisible(true);
        _ribbon->setPosition(_ribbonHome + kTuckedAway);
        _ribbon->run(eased(Ease::BackOut, moveTo(kSlideSeconds, _ribbonHome)));
    } else {
        _ribbon->run(sequence(eased(Ease::BackIn, moveTo(kSlideSeconds, _ribbonHome + kTuckedAway)), hide()));
    }
}

void GPVorlInterfaceLayer::explainBonus() {
    constexpr engine::Size kSize{650, 450};
    // Uses the rate last given to `setBonusRate`, or 1 if there was none.
    const std::string rules = text(TextId::LuckyBonusRules, GameUtils::getBonusRateText(_bonusRate),
                                   UserData::getInstance()->getLuckyValue());
    NotifyPopup::show(_scene, rules)->setSize(kSize.width, kSize.height);
}

}  // namespace quav
