/*
 * Shows the money a seat wins or pays as a box that rises from a given point. The user's box then
 * flies along a curve to a target and shrinks away there, while another seat's box fades where it
 * rose. When the user's winnings carry a bonus, the flight pauses so that a label with the rate
 * can jump onto the box, found through `_userMoneyBox`, and raise its figure. The completion runs
 * near the end of the user's flight, but after a fixed half second for another seat.
 */
#include "common/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widget.h"
#include "table/GPVorlEffect.h"
#include "table/MoneyBoxNode.h"

// The effects that show what a seat has won or paid.

namespace quav {
namespace {

using namespace engine::actions;

// The seconds that the steps of the user's money flight take.
struct FlightPace {
    // Counts three times in a flight without a bonus: for the rise, the rest after it and the
    // pause.
    float fade;
    float curve;
    // Counts twice, once to swell and once to shrink to nothing.
    float pop;
};

constexpr FlightPace kFastFlight{.fade = 0.25f, .curve = 0.2f, .pop = 0.3f};
// Without a bonus, the steps other than `wobble` take 3 × 0.5 + 0.3 + 2 × 0.4 = 2.6 s, against
// 1.55 s at the fast pace.
constexpr FlightPace kSlowFlight{.fade = 0.5f, .curve = 0.3f, .pop = 0.4f};

// Swings out to the right and down to the target, swelling on the way.
Action* swoop(float seconds, engine::Vec2 from, engine::Vec2 to) {
    constexpr float kSwing = 70;
    constexpr float kSwell = 1.4f;
    constexpr float kLastShareOfRise = 0.2f;
    // `from` only places the control points. For a flight from (400, 300) to (200, 100) they are
    // (470, 300) and (470, 140), where 140 is the target's height plus a fifth of the 200 between
    // the two.
    const engine::Vec2 firstControl{from.x + kSwing, from.y};
    const engine::Vec2 secondControl{from.x + kSwing, to.y + (from.y - to.y) * kLastShareOfRise};
    return together(bezierTo(seconds, firstControl, secondControl, to),
                    sequence(eased(Ease::CubicOut, scaleTo(seconds / 2, kSwell)),
                             eased(Ease::CubicIn, scaleTo(seconds / 2, 1))));
}

}  // namespace

// For another seat, a zero amount shows no box and does not run the completion. The user's box
// flies even for zero.
void GPVorlEffect::showEffectScoreWinLose(bool, long long amount, double rate, bool withBonus,
                                          engine::Vec2 from, engine::Vec2 to, int place,
                                          Completion completion, bool fast) {
    constexpr float kOpponentWaitSeconds = 0.5f;
    const auto money = static_cast<double>(amount);
    if (place == kUserPlace) {
        flyUserMoney(money, rate, withBonus, from, to, std::move(completion), fast);
    } else if (amount != 0) {
        showUserMoneyEffect(place, money, from);
        // Runs on the root rather than on the box, and well before the box goes, which takes 2.35
        // s.
        _root->run(after(kOpponentWaitSeconds, std::move(completion)));
    }
}

void GPVorlEffect::flyUserMoney(double amount, double rate, bool withBonus, engine::Vec2 from,
                                engine::Vec2 to, Completion completion, bool fast) {
    constexpr engine::Vec2 kStart{0, 29};
    constexpr engine::Vec2 kRise{0, 33};
    constexpr float kBonusSeconds = 1.25f;
    constexpr float kPopScale = 1.1f;

    const FlightPace& pace = fast ? kFastFlight : kSlowFlight;
    // Only winnings are multiplied, so a loss shows in full from the start.
    const bool multiplied = withBonus && rate > 1 && amount > 0;

    auto* box = engine::create<MoneyBoxNode>();
    _userMoneyBox = box;
    box->setMoney(amount);
    // Start and target are worked out while the box holds the full amount; the smaller figure is
    // set only afterwards. The start is read back from the box, so it includes any shift made by
    // `keptOnScreen`.
    put(box, box->keptOnScreen(from + kStart, _root->scale()), Z::UserMoney);
    const engine::Vec2 start = box->position();
    const engine::Vec2 target = _root->toLocal(box->keptOnScreen(to, _root->scale()));
    if (multiplied) {
        // `amount` already contains the bonus. With 900 at a rate of 3 the box first shows 300,
        // and 900 once the label has landed.
        box->setMoney(amount / rate);
    }
    box->setOpacity(0);

    // The label's jump takes 0.5 s of the 1.25 s pause, which leaves 0.75 s to see the full amount
    // before the box flies on.
    Action* pause = multiplied
                        ? sequence(call([=, this] { moveBonusToMoney(amount, rate); }), delay(kBonusSeconds))
                        : delay(pace.fade);
    box->run(
        sequence(together(fadeIn(pace.fade), eased(Ease::ExponentialOut, moveTo(pace.fade, start + kRise))),
                 delay(pace.fade), pause, swoop(pace.curve, start, target), wobble(),
                 eased(Ease::QuinticOut, scaleTo(pace.pop, kPopScale)),
                 eased(Ease::QuinticOut, scaleTo(pace.pop, 0)), call(std::move(completion)),
                 call([] { SoundManager::playSoundEffect(SoundEvent::ScoreBox); }), removeSelf()));
}

void GPVorlEffect::moveBonusToMoney(double amount, double rate) {
    constexpr float kScale = 1.3f;
    constexpr float kJumpSeconds = 0.5f;
    constexpr float kJumpHeight = 200;

    if (amount <= 0 || rate <= 1 || !_userMoneyBox) {
        return;
    }
    Node* label = createBonusRateLabel(rate);
    label->setScale(kScale);
    put(label, _bonusTextPoint, Z::BonusRate);
    // The lambda keeps its own copy of `_userMoneyBox`. If another flight sets the member during
    // the jump, this label still updates the box it was sent to.
    const auto land = [box = _userMoneyBox, amount, rate] {
        box->setMoney(amount);
        box->playBonusRate(static_cast<float>(rate));
    };
    label->run(
        sequence(jumpTo(kJumpSeconds, _userMoneyBox->position(), kJumpHeight, 1), call(land), removeSelf()));
}

// `showEffectScoreWinLose` uses this for the seats other than the user's. The place is ignored,
// since `point` alone decides where the box goes.
void GPVorlEffect::showUserMoneyEffect(int, double amount, engine::Vec2 point) {
    constexpr float kScale = 0.8f;
    constexpr engine::Vec2 kStart{0, 10};
    constexpr engine::Vec2 kRise{0, 38};
    constexpr float kRiseSeconds = 0.25f;
    constexpr float kStaySeconds = 2;
    constexpr float kFadeSeconds = 0.1f;

    auto* box = engine::create<MoneyBoxNode>();
    box->setMoney(amount);
    box->setScale(kScale);
    box->setOpacity(0);
    // The box's own scale is 0.8, but its size on the screen also depends on the root: at a root
    // scale of 1.25, `keptOnScreen` is given 1.
    put(box, box->keptOnScreen(point + kStart, kScale * _root->scale()));
    box->run(
        sequence(together(eased(Ease::ExponentialOut, moveBy(kRiseSeconds, kRise)), fadeIn(kRiseSeconds)),
                 delay(kStaySeconds), fadeOut(kFadeSeconds), removeSelf()));
}

}  // namespace quav
