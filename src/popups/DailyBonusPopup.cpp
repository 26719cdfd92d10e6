/*
 * Presents the bonus in a timed entrance and pays it out through a callback when the button is
 * tapped. `show` takes a hold on the displayed money, and `receive` releases it just before the
 * callback. The order is `engine::create`, `setContent`, `show`; a tap then leads through a short
 * delay to `receive` and `hide`.
 */
#include "popups/DailyBonusPopup.h"

#include "common/Text.h"
#include "common/TextManager.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/EventDecoration.h"
#include "ui/widgets/Rewards.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::Text;

// Seconds from `show`.
constexpr float kPopupAppears = 0.75f;
// Each part starts as the one before it reaches full size: the popup grows from 0.75 to 1 s, the
// title from 1 to 1.25 s, the button from 1.25 to 1.5 s.
constexpr float kTitleAppears = 1;
constexpr float kButtonAppears = 1.25f;

constexpr float kPopSeconds = 0.25f;
constexpr float kReceiveDelaySeconds = 0.4f;

void popInAfter(float seconds, engine::Node* node) {
    // Set at once, so that the node is not seen during its delay.
    node->setScale(0);
    node->run(sequence(delay(seconds), eased(Ease::BackOut, scaleTo(kPopSeconds, 1))));
}

}  // namespace

DailyBonusPopup::DailyBonusPopup() {
    // Neither the back key nor a touch outside closes the popup, so the bonus is not dismissed
    // unreceived by accident.
    _closeOnBack = false;
    _closeOnTouchOutside = false;
}

bool DailyBonusPopup::init() {
    InterfacePopupBoard::init();
    // The whole popup grows from the middle of the screen.
    setAnchor(engine::kAnchorCenter);
    setPosition(_winSize.center());
    loadPanel("ui/Common/DailyBonusPopup.csb");

    auto* button = _panel->find<engine::Button>("ButtonReceive");
    button->setLabel(text(TextId::Claim));
    button->onTouch([this](engine::TouchPhase phase) { onButtonTouch(phase); });
    changeLanguage(TextManager::getInstance()->getLanguageType());
    checkAndEnableEventDecorLayer();
    return true;
}

void DailyBonusPopup::changeLanguage(Language language) {
    auto* title = _panel->find<engine::ImageView>("daily_bonus_title");
    // The title is a picture, with a frame for two languages. Any other language leaves the
    // current frame.
    if (language == Language::English) {
        title->setFrame("ui/ImagesCommon/daily_bonus_title_E.png");
    } else if (language == Language::Vietnamese) {
        title->setFrame("ui/ImagesCommon/daily_bonus_title_V.png");
    }
}

void DailyBonusPopup::setContent(double money, double bonus, double nextBonus, Callback callback) {
    _money = money;
    _bonus = bonus;
    _callback = std::move(callback);
    _panel->find<Text>("text_money")->setText(rewardText(bonus));
    _panel->find<Text>("text_next_money")
        ->setText(text(TextId::TomorrowsBonus) + " " + rewardText(nextBonus));
}

void DailyBonusPopup::show(engine::Node* parent) {
    // Taken before the popup is attached, so the hold is in place from its first moment on screen.
    _moneyHold = ClientMoney::hold();
    attach(parent);
    popInAfter(kPopupAppears, this);
    popInAfter(kTitleAppears, _panel->find("daily_bonus_title"));
    popInAfter(kButtonAppears, _panel->find("panel_button"));
    run(after(kTitleAppears, [] { SoundManager::playSoundEffect(SoundEvent::DailyBonusShow); }));
}

void DailyBonusPopup::hide() {
    // The state changes at once, but the node stays for another 0.25 s while the panel shrinks,
    // and then removes itself.
    setState(State::Closed);
    _panel->setInert(true);
    _panel->run(sequence(eased(Ease::BackIn, scaleTo(kPopSeconds, 0)), call([this] { removeFromParent(); })));
}

void DailyBonusPopup::checkAndEnableEventDecorLayer() {
    updateEventDecoration(_panel);
}

void DailyBonusPopup::onButtonTouch(engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began) {
        playClick();
    } else if (phase == engine::TouchPhase::Ended) {
        // Or a second tap during the delay would receive the bonus again.
        _panel->setInert(true);
        // The click sounds when the touch begins, while the payout waits 0.4 s after it ends. A
        // cancelled touch does nothing further.
        run(after(kReceiveDelaySeconds, [this] { receive(); }));
    }
}

void DailyBonusPopup::receive() {
    // Received, so the callback finds the money held only by whatever else still holds it.
    _moneyHold.reset();
    // Calls a copy, so that a callback which itself calls `setContent` does not destroy the
    // function being run. With no callback there is no sound either, and the popup just hides.
    if (const Callback callback = _callback) {
        callback(_money, _bonus);
        SoundManager::playSoundEffect(SoundEvent::GoldReceived);
    }
    hide();
}

}  // namespace quav
