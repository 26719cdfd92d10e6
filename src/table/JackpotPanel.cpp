/*
 * Drives the jackpot display on a widget built elsewhere: the pot, the round, the holder with a
 * row of crowns for the streak, and a flickering background. The panel's position and scale at
 * construction are its home, to which show returns it after it has been moved to the centre. For a
 * new holder setHolder puts the crowns out, so the streak is to be set after it. The flicker is a
 * timer on the background, and whether that timer exists is the record of its running.
 */
#include "table/JackpotPanel.h"

#include <array>
#include <cmath>

#include "common/Globals.h"
#include "common/MyActionsManager.h"
#include "common/SoundManager.h"
#include "common/Text.h"
#include "engine/action/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "table/VorlSlotInfo.h"
#include "ui/base/Avatar.h"
#include "ui/widgets/MoneyLabel.h"

namespace quav {
namespace {

using namespace engine::actions;

// A timer, which keeps the beat exactly however seldom the screen is drawn, and wakes the loop for each
// picture.
constexpr const char* kFlickerTimer = "flicker";
constexpr float kCalmFrameSeconds = 0.6f;
constexpr float kFastFrameSeconds = 0.12f;
constexpr std::array kFlickerPictures{"ui/ImagesCommon/jackpot_bg1.png", "ui/ImagesCommon/jackpot_bg2.png"};

constexpr int kAvatarTag = 1;
constexpr int kCrownCount = 3;

// The glow's actions are stopped as well as hidden, since its turning never ends by itself.
void putOut(engine::Widget& crown) {
    crown.child("Active")->setVisible(false);
    crown.child("NotActive")->setVisible(true);
    crown.child("glow")->setVisible(false);
    crown.child("glow")->stopAllActions();
}

void light(engine::Widget& crown) {
    constexpr float kGlowSeconds = 0.1f;
    crown.child("Active")->setVisible(true);
    crown.child("NotActive")->setVisible(false);

    engine::Widget* glow = crown.child("glow");
    // Lighting a crown again would otherwise add a second endless turn to the first and double its
    // speed.
    glow->stopAllActions();
    glow->setVisible(true);
    // Starts transparent, so nothing of the glow is seen during the delay before it fades in.
    glow->setOpacity(0);
    glow->run(sequence(delay(kGlowSeconds), fadeIn(kGlowSeconds)));
    glow->run(turnGlow());
}

}  // namespace

Action* turnGlow() {
    constexpr float kTurnSeconds = 15;
    return ambient(forever(rotateBy(kTurnSeconds, engine::kFullTurn)));
}

JackpotPanel::JackpotPanel(engine::Widget* panel)
    : _panel(panel),
      _background(panel->child<engine::Sprite>("bg")),
      _crowns(panel->find("LayoutCrown")),
      _home(panel->position()),
      _homeScale(panel->scale()) {
    // Begins hidden, with the still picture behind.
    show(false);
    animateBackground(false);
}

void JackpotPanel::changeLanguage() {
    _panel->find<engine::Text>("LabelJackpot")->setText(text(TextId::Jackpot));
    _panel->find<engine::Text>("LabelRound")->setText(formatText(text(TextId::JackpotRound)));
}

void JackpotPanel::show(bool visible) {
    if (visible) {
        // Showing undoes what an earlier animation may have left behind: its position, its scale
        // and its opacity.
        goHome();
        _panel->setScale(_homeScale);
        _panel->setOpacity(engine::kOpaque);
    }
    _panel->setVisible(visible);
    // takeCentreStage disables the panel, and this is where it is enabled again, on hiding as well
    // as on showing.
    _panel->setEnabled(true);
}

// The actions are stopped first, or a move under way would carry the panel off again. The scale is
// left as it is; show restores that.
void JackpotPanel::goHome() {
    _panel->stopAllActions();
    _panel->setPosition(_home);
}

void JackpotPanel::takeCentreStage() {
    constexpr float kSeconds = 0.5f;
    constexpr float kGrowth = 1.1f;
    constexpr engine::Vec2 kRaise{0, 20};

    _panel->stopAllActions();
    _panel->setEnabled(false);
    // Taken from the parent's size, because the move is in the parent's coordinates.
    const engine::Vec2 centre = _panel->parent()->size().center() + kRaise;
    _panel->run(sequence(together(eased(Ease::ExponentialOut, moveTo(kSeconds, centre)),
                                  scaleTo(kSeconds, _homeScale * kGrowth)),
                         call([] {
                             SoundManager::playSoundEffect(SoundEvent::JackpotRoundEnd);
                             SoundManager::playSoundEffect(SoundEvent::JackpotRoundEndShout);
                         })));
}

// The pot and the round.

void JackpotPanel::setPot(double from, double pot) {
    constexpr float kWaitSeconds = 0.2f;
    constexpr float kCountSeconds = 1;
    constexpr double kSteps = 1000;

    auto* label = _panel->find<engine::Text>("TextJackpotMoney");
    // Stops a running count by its tag alone, so the fade that hidePot runs on the same label goes
    // on.
    label->stopActions(kCountUpTag);
    // An empty pot is written at once, and the panel stays where it is.
    if (pot == 0) {
        showDollars(label, 0);
        return;
    }
    goHome();
    showDollars(label, from);
    const auto count = [=](engine::Node&, float progress) {
        // Progress is rounded down to thousandths: from 2000 to 5000, a progress of 0.5004 becomes
        // 0.5 and shows 3500. At full progress lerp gives the pot exactly.
        showDollars(label, std::lerp(from, pot, std::floor(progress * kSteps) / kSteps));
    };
    label->run(sequence(delay(kWaitSeconds), tween(kCountSeconds, count)), kCountUpTag);
}

// The text is only transparent meanwhile, so a count started by setPot runs on unseen.
void JackpotPanel::hidePot(float seconds) {
    constexpr float kFadeSeconds = 0.2f;
    engine::Widget* label = _panel->find("TextJackpotMoney");
    label->setOpacity(0);
    label->run(sequence(delay(seconds), fadeIn(kFadeSeconds)));
}

void JackpotPanel::setRound(int round) {
    _panel->find<engine::Text>("LabelRoundValue")->setText(std::to_string(round));
}

engine::Vec2 JackpotPanel::potPoint() const {
    return _panel->find("TextJackpotMoney")->worldPosition() - engine::Vec2{0, 1};
}

// The streak.

void JackpotPanel::setHolder(const VorlSlotInfo* seat) {
    _panel->find("Border")->setVisible(seat != nullptr);
    _panel->find("BorderEmpty")->setVisible(seat == nullptr);
    if (!seat) {
        // Forgetting the holder means that the same seat coming back counts as a new one, and its
        // crowns are put out. They are not touched here.
        _holder.reset();
        showAvatar("BotAvatar/unknown.png");
        return;
    }
    // By value, since a computer player gets a new record for every match.
    const Holder holder{seat->getSlotIdx(), seat->getAvatarLink()};
    // The same holder keeps its crowns; a change of slot or of avatar makes a new one.
    if (_holder != holder) {
        _holder = holder;
        showAvatar(holder.avatar);
        setStreak(0);
    }
}

void JackpotPanel::showAvatar(const std::string& link) {
    // An empty link leaves the present picture in place.
    if (link.empty()) {
        return;
    }
    engine::Widget* frame = _panel->find("LayoutAvatar");
    // The former avatar is found by its tag and removed, so the frame holds one at a time.
    if (engine::Node* old = frame->childByTag(kAvatarTag)) {
        old->removeFromParent();
    }
    auto* avatar = engine::create<Avatar>();
    avatar->setTag(kAvatarTag);
    avatar->setPosition(frame->size().center());
    avatar->setFrameUrl(link, frame->size());
    frame->addChild(avatar, -1);
}

engine::Widget* JackpotPanel::crown(int wins) const {
    return _crowns->find(formatText("Rank{0}", wins));
}

engine::Vec2 JackpotPanel::crownPoint(int streak) const {
    // A streak outside 1 to 3 has no crown and gives the zero point.
    return streak >= 1 && streak <= kCrownCount ? crown(streak)->worldPosition() : engine::Vec2{};
}

void JackpotPanel::setStreak(int streak) {
    for (int wins = 1; wins <= kCrownCount; ++wins) {
        // Crowns beyond the number of wins the jackpot requires are hidden. With a requirement of
        // 3, a streak of 2 lights the second crown and leaves the first as it was; 0 puts out all
        // three and restores their drawing order.
        const bool inUse = wins <= s_jackpotRequire.consecutive;
        crown(wins)->setVisible(inUse);
        if (streak <= 0) {
            putOut(*crown(wins));
            crown(wins)->setZOrder(wins);
        } else if (inUse && wins == streak) {
            lightCrown(wins);
        }
    }
}

void JackpotPanel::lightCrown(int wins) {
    constexpr float kCoinsScale = 0.75f;
    constexpr float kLandingScale = 1.5f;
    constexpr float kLandingSeconds = 0.2f;
    constexpr int kZOrderPerWin = 10;

    // One particle system is made at the first win and then moved from crown to crown.
    if (!_coins) {
        _coins = engine::create<engine::ParticleSystem>("particle/test3.plist");
        _coins->setScale(kCoinsScale);
        _crowns->addChild(_coins);
    }
    engine::Widget* lit = crown(wins);
    _coins->setVisible(false);
    _coins->setPosition(lit->position());
    lit->setScale(kLandingScale);
    // Lit crowns get 10, 20 or 30, above the 1 to 3 of those put out, so the enlarged crown is not
    // covered by its neighbours.
    lit->setZOrder(wins * kZOrderPerWin);

    // A frame later, so that it outlasts the putting out that a new holder brings in this one.
    const auto land = [lit, coins = _coins] {
        light(*lit);
        coins->restart();
        coins->setVisible(true);
        SoundManager::playSoundEffect(SoundEvent::JackpotStreak);
    };
    lit->run(sequence(call(land), eased(Ease::BackIn, scaleTo(kLandingSeconds, 1))));
}

// The background.

void JackpotPanel::animateBackground(bool running) {
    if (!running) {
        _background->stopAllActions();
        _background->unschedule(kFlickerTimer);
        _background->setPicture("ui/ImagesCommon/jackpot_bg.png");
    } else if (!_background->isScheduled(kFlickerTimer)) {
        cycleBackground(kCalmFrameSeconds);
    }
}

void JackpotPanel::hurryBackground(bool fast) {
    // Changes the pace of a running flicker but never starts one.
    if (_background->isScheduled(kFlickerTimer)) {
        cycleBackground(fast ? kFastFrameSeconds : kCalmFrameSeconds);
    }
}

void JackpotPanel::cycleBackground(float secondsEach) {
    // Scheduling again would keep the old function, and with it the picture it shows next.
    _background->unschedule(kFlickerTimer);
    _background->setPicture(kFlickerPictures[0]);
    // The first picture is already up, so the first beat moves on to the second. The timer belongs
    // to the background itself, so the pointer it captures is valid whenever it fires.
    _background->scheduleEvery(kFlickerTimer, secondsEach, [background = _background, shown = 0]() mutable {
        shown = (shown + 1) % static_cast<int>(kFlickerPictures.size());
        background->setPicture(kFlickerPictures[shown]);
    });
}

}  // namespace quav
