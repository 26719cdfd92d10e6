/*
 * Lets the player pick one of the bets that their money allows, on a slider with a marked stop for
 * each. After bind, updateBetRange reads the money, rebuilds the stops and selects a default.
 * Drags and taps then end in selectBetRange, which sets the slider, the indicator, the highlight
 * and `bet` together and reports the choice. An extra locked stop beyond the track shows the next
 * tier and what it requires.
 */
#include "ui/widgets/BetSelector.h"

#include <algorithm>
#include <cmath>

#include "common/Globals.h"
#include "common/MoneyText.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "engine/action/Actions.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ClickSound.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::Text;
using engine::TouchPhase;
using engine::Widget;
using GameUtils::MoneyFormatShortCut;

constexpr float kFullPercent = 100;
// From either end of the slider to its stop: the slider's "travelInset".
constexpr float kEndMargin = 20;
constexpr int kPointZOrder = 1;

// The second bet is the default up to this many, and the third beyond.
constexpr int kShortRange = 5;

constexpr int kPulseTag = 11;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseRestSeconds = 0.2f;
constexpr float kStepSeconds = 0.1f;
constexpr float kIndicatorRestScale = 0.8f;

// False if the point was still pulsing.
bool pulse(Widget& point) {
    // The closing rest is part of the tagged action, so a point cannot pulse again for 0.4 seconds
    // in all.
    if (point.hasAction(kPulseTag)) {
        return false;
    }
    point.setScale(1);
    point.run(
        sequence(scaleTo(kStepSeconds, kPulseScale), scaleTo(kStepSeconds, 1), delay(kPulseRestSeconds)),
        kPulseTag);
    return true;
}

bool isHighlighted(Widget& point) {
    return point.child("ImageBetMoney")->isVisible();
}

void highlight(Widget& point, bool on) {
    point.child("ImageBetMoney")->setVisible(on);
    point.child("Label")->setVisible(!on);
}

}  // namespace

void BetSelector::bind(Widget& panel, std::function<void(double)> onSelected) {
    _onSelected = std::move(onSelected);
    // Taken out of the panel, so the template itself is not shown; addPoint clones it for each
    // stop.
    _pointTemplate = panel.take("PanelBetPoint");
    _slider = panel.find<engine::Slider>("SliderBet");
    _indicator = panel.find("ImageInnerBar");
    _sliderPanel = panel.find("PanelSliderBet");
    _nextTierPanel = panel.find("PanelSliderBetSoFar");
    _nextTierPoint = panel.find("PanelBetPointSoFar");
    // Kept from before any shrinking, so each update starts from the full width and the cuts do
    // not add up.
    _fullSliderSize = _sliderPanel->size();

    // These callbacks hold a bare `this`, so the selector must live as long as the widgets can
    // call it.
    _slider->onSlide(std::bind_front(&BetSelector::sliderEvent, this));
    _slider->onTouch(std::bind_front(&BetSelector::onSliderTouch, this));
    _nextTierPoint->onClick([this] { onNextTierTapped(); });
}

std::vector<double> BetSelector::getBetRange(double money) const {
    return amountsFor(s_betRange, rule, static_cast<int>(city), money);
}

// Finds the next tier worth showing. If the top bet is 500 now, a higher tier that also ends at
// 500 is passed over, and one that ends at 1000 is returned. The result has no bets when the
// player has none now or nothing better follows.
BetSelector::Tier BetSelector::getBetRangeSoFar(double money) const {
    const std::vector<double> current = getBetRange(money);
    if (current.empty()) {
        return {};
    }
    for (const auto& [threshold, bets] : tiersFor(s_betRange, rule, static_cast<int>(city))) {
        if (threshold > money && !bets.empty() && bets.back() != current.back()) {
            return {threshold, bets};
        }
    }
    return {};
}

// Gives the money at which betting starts to be possible, or nothing if there are stops already.
// It relies on the stops of the last updateBetRange.
std::optional<double> BetSelector::moneyForFirstBet() const {
    if (stopCount() > 0) {
        return std::nullopt;
    }
    const double money = UserData::getInstance()->getMoney();
    for (const auto& [threshold, bets] : tiersFor(s_betRange, rule, static_cast<int>(city))) {
        if (threshold > money && !bets.empty()) {
            return threshold;
        }
    }
    return std::nullopt;
}

int BetSelector::getBetRangeFromPercent(float percent) const {
    const int last = std::max(stopCount() - 1, 0);
    // Rounds to the nearest stop: with five stops, 60 percent is 2.4 steps and gives index 2. With
    // one stop or none the result is 0, so callers still check the index.
    return std::clamp(static_cast<int>(std::lround(percent * static_cast<float>(last) / kFullPercent)), 0,
                      last);
}

float BetSelector::percentOf(int index) const {
    // A single stop stands in the middle, which also avoids dividing by zero.
    if (stopCount() < 2) {
        return kFullPercent / 2;
    }
    return static_cast<float>(index) * kFullPercent / static_cast<float>(stopCount() - 1);
}

engine::Vec2 BetSelector::positionAt(float percent) const {
    const engine::Size size = _slider->size();
    // Maps the percentage onto the travel between the margins: a slider 440 wide has 400 of
    // travel, so 25 percent lies at 120. The result is in the space of the slider's parent, where
    // the points are added.
    const float x = kEndMargin + (size.width - 2 * kEndMargin) * percent / kFullPercent;
    return _slider->transformToParent().apply(engine::Vec2{x, size.height / 2});
}

int BetSelector::defaultIndex() const {
    const auto stored = std::ranges::find(_bets, UserData::getInstance()->getBet());
    if (stored != _bets.end()) {
        return static_cast<int>(stored - _bets.begin());
    }
    // Limited to the last stop: a lone bet gives 0, and no bets give -1, which selectBetRange
    // ignores.
    return std::min(stopCount() <= kShortRange ? 1 : 2, stopCount() - 1);
}

void BetSelector::updateBetRange() {
    // Comes first, because the sizing below and the placing of the points both depend on the
    // number of stops.
    _bets = getBetRange(UserData::getInstance()->getMoney());
    updateBetRangeSoFar();
    for (Widget* point : std::exchange(_points, {})) {
        point->removeFromParent();
    }
    for (int index = 0; index < stopCount(); ++index) {
        addPoint(index);
    }
    // Needed for the case without bets, where selectBetRange returns before it moves the
    // indicator.
    moveIndicator();
    selectBetRange(defaultIndex());
}

void BetSelector::updateBetRangeSoFar() {
    const Tier next = getBetRangeSoFar(UserData::getInstance()->getMoney());
    engine::Size size = _fullSliderSize;
    if (!next.bets.empty()) {
        // The locked stop takes one step of the track. A lone bet keeps half of it to stand on.
        size.width -= (size.width - 2 * kEndMargin) / static_cast<float>(std::max(stopCount(), 2));
        _nextTierPoint->child<Text>("Label")->setText(MoneyFormatShortCut(next.bets.back()));
        _nextTierPoint->child<Text>("TextRequire")
            ->setText(text(TextId::BetNeeds, MoneyFormatShortCut(next.threshold, "$")));
    }
    _nextTierPanel->setVisible(!next.bets.empty());
    _sliderPanel->setSize(size);
}

void BetSelector::addPoint(int index) {
    Widget* point = engine::clone(_pointTemplate);
    const std::string amount = MoneyFormatShortCut(_bets[index]);
    point->child<Text>("Label")->setText(amount);
    point->find<Text>("TextBMBetMoney")->setText(amount);
    auto* note = point->child<Text>("TextNote");
    note->setText(text(TextId::BetLimit));
    // Only the highest bet carries the limit note.
    note->setVisible(index == stopCount() - 1);
    highlight(*point, false);

    point->setTag(index);
    point->setPosition(positionAt(percentOf(index)));
    // A drag that starts on a stop still reaches the slider.
    point->setSwallowsTouches(false);
    point->onClick([this, index] { onPointTapped(index); });
    _slider->parent()->addChild(point, kPointZOrder);
    _points.emplace_back(point);
}

void BetSelector::selectBetRange(int index) {
    if (index < 0 || index >= stopCount()) {
        return;
    }
    // The slider takes whole percents: the second of four stops, at 33.3, is stored as 33, which
    // still rounds back to index 1.
    _slider->setPercent(static_cast<int>(percentOf(index)));
    bet = _bets[index];
    moveIndicator();
    updateBetMoney(index);
    if (_onSelected) {
        _onSelected(bet);
    }
}

void BetSelector::updateBetMoney(int index) {
    if (index < 0 || index >= stopCount()) {
        return;
    }
    Widget* chosen = _points[index];
    // Clicks only when the highlight moves to another stop through the player's touch, so the
    // default chosen by updateBetRange after binding is silent.
    if (_sliderTouched && !isHighlighted(*chosen)) {
        playClick();
    }
    for (Widget* point : _points) {
        highlight(*point, point == chosen);
    }
    pulse(*chosen);
}

void BetSelector::moveIndicator() {
    _indicator->setPosition(positionAt(static_cast<float>(_slider->percent())));
}

void BetSelector::sliderEvent(engine::SliderEvent event) {
    const int nearest = getBetRangeFromPercent(static_cast<float>(_slider->percent()));
    // While the finger moves, only the highlight follows it; `bet` and the callback wait for
    // another kind of event, which also snaps the slider to the stop.
    if (event == engine::SliderEvent::Moved) {
        updateBetMoney(nearest);
    } else {
        selectBetRange(nearest);
    }
    moveIndicator();
}

void BetSelector::onSliderTouch(TouchPhase phase) {
    if (phase == TouchPhase::Moved) {
        return;
    }
    _sliderTouched = phase == TouchPhase::Began;
    _indicator->stopAllActions();
    // The indicator is at full size while held and shrinks back on release or cancel.
    _indicator->run(scaleTo(kStepSeconds, _sliderTouched ? 1 : kIndicatorRestScale));
}

void BetSelector::onPointTapped(int index) {
    // Counts the tap as a touch, so that updateBetMoney plays the click if the stop changes.
    _sliderTouched = true;
    selectBetRange(index);
    _indicator->stopAllActions();
    _indicator->run(sequence(scaleTo(kStepSeconds, 1), scaleTo(kStepSeconds, kIndicatorRestScale)));
}

void BetSelector::onNextTierTapped() {
    // The locked tier cannot be chosen: a tap pulses it and selects the highest bet allowed now.
    // Taps during the pulse are ignored.
    if (pulse(*_nextTierPoint)) {
        selectBetRange(stopCount() - 1);
        playClick();
    }
}

}  // namespace quav
