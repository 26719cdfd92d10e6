/*
 * Runs the hourly bonus from click to count-down. A click sends the request, and the answer stores
 * the next due time and the next amount. If it grants the bonus, the reward's popup opens and the
 * button slides away; accepting the popup runs the claim, which passes the money on and brings the
 * button back waiting. Otherwise the button only takes the state that the due time calls for.
 * While it is shown, a timer compares the clock with that due time and switches between waiting
 * and ready.
 */
#include "ui/widgets/HourlyBonusButton.h"

#include <algorithm>

#include "bridge/AdsManager.h"
#include "channel/AnswerResults.h"
#include "channel/MessageSender.h"
#include "common/Calendar.h"
#include "common/JsonHelper.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "engine/action/Actions.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/Reminders.h"
#include "ui/widgets/Rewards.h"
#include "ui/widgets/SecondTicks.h"

namespace quav {
namespace {

using namespace engine::actions;

enum class Motion { Slide, Pulse };

// A timer, which keeps its time however seldom the screen is drawn.
constexpr const char* kCountDownTimer = "countDown";
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kSlideDelay = 0.2f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideBeyondWidth = 100;
constexpr float kAwaySeconds = 2;

// Moves and fades together after a short pause, so one slide takes 0.2 + 0.5 = 0.7 seconds.
Action* slideTo(engine::Vec2 position, int opacity) {
    return sequence(delay(kSlideDelay), together(eased(Ease::BackInOut, moveTo(kSlideSeconds, position)),
                                                 fadeTo(kSlideSeconds, opacity)));
}

}  // namespace

HourlyBonusButton::HourlyBonusButton(engine::Widget* button, std::function<void(double)> onClaim)
    : _button(button),
      _onClaim(std::move(onClaim)),
      _hourlyButtonPosition(button->position()),
      _homeScale(button->scale()) {
    onClickWithSound(button, MessageSender::requestHourlyBonus);
}

// The timer's callback captures this object, so it must not stay on the button after the object
// has gone.
HourlyBonusButton::~HourlyBonusButton() {
    _button->stopAllActions();
    _button->unschedule(kCountDownTimer);
}

void HourlyBonusButton::changeLanguage() {
    _button->find<engine::Text>("BMLabelTitle")->setText(text(TextId::HourlyBonus));
    _button->find<engine::Text>("BMLabelGetNow")->setText(text(TextId::HourlyBonusClaim));
}

void HourlyBonusButton::onAnswer(const JsonValue& answer, engine::Node* scene) {
    _hourlyNextTime = JsonHelper::getDouble(answer, "count_down_time");
    _hourlyFreeMoney = JsonHelper::getDouble(answer, "free_money");
    if (JsonHelper::getInt(answer, "result") == kResultOk) {
        const double money = JsonHelper::getDouble(answer, "money");
        // The popup names the gain, not the total: with 1000 on the client and 1500 in the answer
        // it shows 500. The total itself is taken in only by the claim, and the stamp made here
        // tells it whether a newer figure came meanwhile.
        showReward(scene, text(TextId::RewardReceived), money - UserData::getInstance()->getMoney(),
                   [this, money, came = ClientMoney::stamp()] { claim(money, came); });
        slideOut();
    } else {
        const double left = secondsLeft();
        setState(left <= 0 ? HourlyBonusState::Ready : HourlyBonusState::Waiting, left, _hourlyFreeMoney);
    }
}

void HourlyBonusButton::setState(HourlyBonusState state, double secondsLeft, double amount) {
    const bool ready = state == HourlyBonusState::Ready;
    const bool shown = state != HourlyBonusState::Hidden;
    _button->setVisible(shown);
    _button->setEnabled(ready);
    _button->setCascadeTint(shown);
    for (const char* part : {"PanelParticle", "BMLabelGetNow", "ImgGet"}) {
        _button->find(part)->setVisible(ready);
    }
    for (const char* part : {"BMLabelTitle", "BMLabelCountDown"}) {
        _button->find(part)->setVisible(!ready);
    }
    _button->find<engine::Text>("BMLabelMoney")->setText(rewardText(amount));
    showTime(secondsLeft);

    // Stopped first, as scheduling again would keep the old amount. A ready button goes on reading the clock
    // too, which may be set back before the bonus is due again.
    _button->unschedule(kCountDownTimer);
    if (shown) {
        // State and amount are captured by value, so a change of either has to go through here to
        // reach the timer.
        tickOnTheSeconds(*_button, kCountDownTimer, [this, state, amount] { return tick(state, amount); });
    }
    if (ready) {
        // Both ends are reckoned from the scale at construction, so a pulse cut short cannot shift
        // the resting size. A button resting at 0.5 swells to 0.55 and is back after 0.4 seconds.
        _button->runInstead(sequence(eased(Ease::BackOut, scaleTo(kPulseSeconds, _homeScale * kPulseScale)),
                                     eased(Ease::BackIn, scaleTo(kPulseSeconds, _homeScale))),
                            Motion::Pulse);
    }
}

double HourlyBonusButton::secondsLeft() const {
    return GameUtils::secondsUntil(_hourlyNextTime);
}

void HourlyBonusButton::showTime(double seconds) {
    _button->find<engine::Text>("BMLabelCountDown")
        ->setText(GameUtils::getTimeTextFromNumber(std::max(seconds, 0.0)));
}

bool HourlyBonusButton::tick(HourlyBonusState state, double amount) {
    const double left = secondsLeft();
    // Both comparisons are strict, so at exactly zero the button keeps its state and the two
    // cannot flip back and forth. With half a second overdue, left is -0.5 and a waiting button
    // becomes ready.
    if (state == HourlyBonusState::Waiting && left < 0) {
        setState(HourlyBonusState::Ready, 0, amount);
        return false;
    }
    if (state == HourlyBonusState::Ready && left > 0) {
        setState(HourlyBonusState::Waiting, left, amount);
        return false;
    }
    if (state == HourlyBonusState::Waiting) {
        showTime(left);
    }
    return true;
}

void HourlyBonusButton::slideOut() {
    // Out of sight, it stays as it was until the claim shows the next bonus.
    _button->unschedule(kCountDownTimer);
    const engine::Vec2 away{_button->size().width + kSlideBeyondWidth, 0};
    // It leaves from its home place even if an earlier slide had not finished. A button 200 wide
    // ends 300 to the right, fully faded.
    _button->setPosition(_hourlyButtonPosition);
    _button->runInstead(slideTo(_hourlyButtonPosition + away, 0), Motion::Slide);
}

void HourlyBonusButton::claim(double money, ClientMoney::Stamp came) {
    if (_onClaim) {
        _onClaim(ClientMoney::takeLater(money, came));
    }
    // This comes before the slide back, so the button already shows the next amount and count-down
    // when it reappears. It also restarts the timer that the slide out stopped.
    setState(HourlyBonusState::Waiting, secondsLeft(), _hourlyFreeMoney);
    _button->runInstead(sequence(delay(kAwaySeconds), slideTo(_hourlyButtonPosition, engine::kOpaque)),
                        Motion::Slide);
    showRewardInterstitial(AdPlacement::kHourlyBonus);
    requestReminders();
}

}  // namespace quav
