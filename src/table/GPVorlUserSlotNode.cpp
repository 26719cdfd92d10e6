/*
 * Shows one seat's record on a panel loaded from a layout, and animates its changes. initLayout
 * must run before the other calls that touch widgets, since it finds them and notes their resting
 * scales. A record is attached first and drawn later: updateInfo puts everything up at once, while
 * updateMoney and updateLevel run there from what is on show. Both runs are named timers that keep
 * the displayed value in a field, so a new target can take over in the middle.
 */
#include "table/GPVorlUserSlotNode.h"

#include <fmt/core.h>

#include "common/Numbers.h"
#include "engine/action/Actions.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/base/Avatar.h"
#include "ui/widgets/MoneyLabel.h"

namespace quav {
namespace {

using namespace engine::actions;

// The tags let one animation be replaced without touching others on the same node.
enum class ActionTag { Dots = 100, TurnPulse = 102 };

constexpr int kAvatarZOrder = -2;

constexpr std::string_view kMoneyTimer = "changeMoney";
// Serves as the rate and as the number of steps, which is why a count lasts about a second
// whatever the amount.
constexpr int kMoneyTicks = 30;  // In a second.
constexpr float kMoneyBounceSeconds = 0.5f;
constexpr float kMoneyBounceScale = 1.1f;

constexpr std::string_view kLevelTimer = "changeLevelExp";
constexpr float kLevelTickSeconds = 1.0f / 60;
constexpr int kFullBar = 1000;
// Per tick, so an empty bar fills in 143 ticks, about 2.4 seconds at 60 ticks a second.
constexpr int kBarStep = 7;
constexpr float kLevelBounceSeconds = 0.2f;
constexpr float kLevelBounceScale = 1.3f;

constexpr int kDotCount = 3;
constexpr float kDotSeconds = 0.3f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseGrowth = 0.15f;

engine::Widget* loadPanelLayout(int orderIdx) {
    if (orderIdx == kUserPlace) {
        return engine::loadLayoutNode("ui/Common/MainUserInfoLayout.csb");
    }
    return engine::loadLayoutNode("ui/Common/UserInfoLayout.csb", orderIdx == kRightPlace ? "Root1" : "Root");
}

}  // namespace

bool GPVorlUserSlotNode::init() {
    setCascadeOpacity(true);
    setCascadeTint(true);
    setActive(false);
    return true;
}

void GPVorlUserSlotNode::initLayout(int orderIdx, ScoreBoxNode* scoreBox) {
    _scoreBox = scoreBox;
    _root = loadPanelLayout(orderIdx);
    _root->setPosition({});
    // The scales are noted before anything is animated, as every pulse and bounce returns to them.
    _rootScale = _root->scale();
    addChild(_root);

    _moneyLabel = _root->find<engine::Text>("TextMoney");
    _moneyScale = _moneyLabel->scale();
    _levelLabel = _root->findOptional<engine::Text>("TextLevel");
    _levelBar = _root->findOptional<engine::Slider>("LevelSlider");
    _dots = _root->findOptional("LayoutDot");
    if (_dots) {
        _dots->setVisible(false);
    }
    setRank1(false);

    engine::Widget* frame = _root->find("LayoutAvatar");
    _avatar = engine::create<Avatar>();
    _avatar->setPosition(frame->size().center());
    frame->addChild(_avatar, kAvatarZOrder);
}

void GPVorlUserSlotNode::reset() {
    unschedule(kMoneyTimer);
    stopAllActions();
    setActive(false);
    _root->find("TextUsername")->setVisible(true);
    setShowQornFirst(false);
    setRank1(false);
}

void GPVorlUserSlotNode::setActive(bool seated) {
    _seated = seated;
    setVisible(seated);
}

// Attaching a record changes nothing on the panel. It marks the record as due, so that updateMoney
// will act, and getSlotIdx keeps giving the former slot until updateInfo runs.
void GPVorlUserSlotNode::setSlotInfo(VorlSlotInfo* record) {
    _record = record;
    if (_record) {
        _record->setNeedUpdate(true);
    }
}

void GPVorlUserSlotNode::updateInfo() {
    if (!_record) {
        return;
    }
    _slot = _record->getSlotIdx();
    _root->find<engine::Text>("TextUsername")->setText(_record->getUserName());
    _avatar->setFrameUrl(_record->getAvatarLink(), _avatar->parent()->size());
    settleMoney(static_cast<double>(_record->getMoney()));
    setLevelExp(_record->getLevel(), _record->getLevelCurrentExp(), _record->getLevelTotalExp(), false);
    _record->setNeedUpdate(false);
}

engine::Vec2 GPVorlUserSlotNode::getPositionTextMoneyOnScreen() const {
    // The label's offset from the panel is added to the panel's home, so a panel still sliding
    // gives the final point. With the panel at (300, 100), the label at (320, 60) and home at
    // (500, 100), the result is (520, 60).
    return _originalPosition + (_moneyLabel->worldPosition() - worldPosition());
}

// Money.

void GPVorlUserSlotNode::updateMoney() {
    if (_record && _record->needUpdate()) {
        setMoney(static_cast<double>(_record->getMoney()), true);
    }
}

void GPVorlUserSlotNode::setMoney(double target, bool) {
    // A count that is cut short goes on from the amount on the label.
    const double from = _moneyShown;
    unschedule(kMoneyTimer);
    if (target != from) {
        // From 100 to 400 the ticks show 100, 110, 120 and so on up to 390, and the thirty-first
        // settles on exactly 400 and ends the timer.
        scheduleEvery(kMoneyTimer, 1.0f / kMoneyTicks, [this, from, target, ticks = 0]() mutable {
            if (ticks == kMoneyTicks) {
                settleMoney(target);
            } else {
                showMoney(from + (target - from) * ticks++ / kMoneyTicks);
            }
        });
    }

    // The bounce plays even when the amount is unchanged. The scale is restored first because
    // scaleBy is relative: two bounces in quick succession would otherwise build up from 1.1 to
    // 1.21.
    _moneyLabel->stopAllActions();
    _moneyLabel->setScale(_moneyScale);
    _moneyLabel->run(sequence(eased(Ease::ElasticOut, scaleBy(kMoneyBounceSeconds, kMoneyBounceScale)),
                              scaleTo(kMoneyBounceSeconds, _moneyScale)));
}

void GPVorlUserSlotNode::settleMoney(double money) {
    showMoney(money);
    unschedule(kMoneyTimer);
}

void GPVorlUserSlotNode::showMoney(double money) {
    _moneyShown = money;
    showDollars(_moneyLabel, money);
}

// Level.

float GPVorlUserSlotNode::Progress::perMille() const {
    // 250 of 400 gives 625. The conversion to float comes before the multiplication, which could
    // overflow an int for large experience figures, and a total of zero gives an empty bar.
    return total > 0 ? static_cast<float>(current) * kFullBar / static_cast<float>(total) : 0;
}

void GPVorlUserSlotNode::updateLevel() {
    if (_record) {
        setLevelExp(_record->getLevel(), _record->getLevelCurrentExp(), _record->getLevelTotalExp(), true);
    }
}

void GPVorlUserSlotNode::setLevelExp(int level, int current, int total, bool animate) {
    // Without a bar the level label is not updated either.
    if (!_levelBar) {
        return;
    }
    _levelBar->setMaxPercent(kFullBar);
    const Progress target{level, current, total};
    // The bar only runs upwards, so it would never reach a lower level.
    if (!animate || level < _progressShown.level) {
        settleLevel(target);
        return;
    }
    _barValue = _progressShown.perMille();
    unschedule(kLevelTimer);
    scheduleEvery(kLevelTimer, kLevelTickSeconds, [this, target] { stepLevel(target); });
}

// One tick of the run. From level 3 at 900 to level 4 at 100, the bar climbs by 7 to 1005, drops
// to 0 as the label turns to 4, climbs to 98 and then settles on 100. A gain of several levels
// fills the bar once for each.
void GPVorlUserSlotNode::stepLevel(const Progress& target) {
    if (_progressShown.level != target.level && _barValue >= kFullBar) {
        _barValue = 0;
        _progressShown = {_progressShown.level + 1, target.current, target.total};
        if (_levelLabel) {
            _levelLabel->stopAllActions();
            _levelLabel->run(
                sequence(scaleTo(kLevelBounceSeconds, kLevelBounceScale), scaleTo(kLevelBounceSeconds, 1)));
        }
    }
    // The level has to match as well, so that a level passed on the way runs to the full bar
    // instead of stopping at the target's mark.
    if (_progressShown.level == target.level && _barValue + kBarStep > target.perMille()) {
        settleLevel(target);
        return;
    }
    _barValue += kBarStep;
    showLevel();
}

void GPVorlUserSlotNode::settleLevel(const Progress& progress) {
    // The argument may refer to the copy held by the timer's own function, so it is read before
    // the timer is dropped.
    _progressShown = progress;
    _barValue = progress.perMille();
    showLevel();
    unschedule(kLevelTimer);
}

void GPVorlUserSlotNode::showLevel() {
    _levelBar->setPercent(truncateTo<int>(_barValue));
    if (_levelLabel) {
        _levelLabel->setText(fmt::format("Lv. {}", _progressShown.level));
    }
}

// Marks.

void GPVorlUserSlotNode::setPlaying(bool playing) {
    if (!_dots) {
        return;
    }
    // The old loop is stopped first, or two would count against each other. The new one shows 1,
    // 2, 3 and 0 dots in turn, a round of 1.2 seconds.
    stopActions(ActionTag::Dots);
    showDots(0);
    if (playing) {
        _dots->setVisible(true);
        const auto step = [this, count = 0]() mutable {
            count = (count + 1) % (kDotCount + 1);
            showDots(count);
        };
        run(forever(after(kDotSeconds, step)), ActionTag::Dots);
    }
}

void GPVorlUserSlotNode::showDots(int count) {
    for (int dot = 1; dot <= kDotCount; ++dot) {
        _dots->child(fmt::format("ImageDot{}", dot))->setVisible(dot <= count);
    }
}

void GPVorlUserSlotNode::setOnTurn(bool onTurn) {
    setTint(engine::kWhite);
    _root->find("TurnHalo")->setVisible(onTurn);
    _root->find("TurnPlate")->setVisible(onTurn);
    if (onTurn) {
        // Both scales are absolute, so a pulse that replaces an unfinished one still ends at the
        // resting scale. The growth is added, not multiplied: 0.8 rises to 0.95.
        _root->runInstead(sequence(eased(Ease::SineOut, scaleTo(kPulseSeconds, _rootScale + kPulseGrowth)),
                                   eased(Ease::SineOut, scaleTo(kPulseSeconds, _rootScale))),
                          ActionTag::TurnPulse);
    }
}

void GPVorlUserSlotNode::setRank1(bool leads) {
    _root->child("Rank1")->setVisible(leads);
}

void GPVorlUserSlotNode::setShowQornFirst(bool first) {
    _root->find("IconWinner")->setVisible(first);
}

}  // namespace quav
