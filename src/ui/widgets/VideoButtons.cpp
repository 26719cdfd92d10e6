#include "ui/widgets/VideoButtons.h"

#include "channel/MessageSender.h"
#include "common/Calendar.h"
#include "common/Text.h"
#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/GiftWobble.h"
#include "ui/widgets/Rewards.h"
#include "ui/widgets/SecondTicks.h"

namespace quav {
namespace {

using namespace engine::actions;

constexpr float kWobbleSeconds = 0.4f;
constexpr float kGlowTurnSeconds = 20;
// A timer rather than a delay, which would be an ornament that moves nothing and keeps the screen from
// resting. It reads the clock on its seconds, as the engine's time stops in the background.
constexpr const char* kStirTimer = "stir";

bool liesOnRunningScene(const engine::Node& node) {
    const engine::Node* root = &node;
    while (root->parent()) {
        root = root->parent();
    }
    return root == engine::stage().runningScene();
}

}  // namespace

VideoButtons::VideoButtons(engine::Widget* video, engine::Widget* gift, std::function<bool()> othersAsk)
    : _video(video),
      _gift(gift),
      _box(gift->find("ImageBox")),
      _glows{gift->find("ImageGlow0"), gift->find("ImageGlow1")},
      _giftScale(_box->scales()),
      _othersAsk(std::move(othersAsk)) {
    onClickWithSound(video, watchVideoForGold);
    onClickWithSound(gift, MessageSender::requestVideoRewardInfo);
    gift->setVisible(false);
}

VideoButtons::~VideoButtons() {
    _box->stopAllActions();
    _box->unschedule(kStirTimer);
}

void VideoButtons::setLadder(bool enabled, double availableAt) {
    _video->setVisible(!enabled);
    _gift->setVisible(enabled);
    _box->unschedule(kStirTimer);
    stillGift();
    if (enabled) {
        const auto tick = [this, availableAt, answeredAt = GameUtils::now()] {
            return followClock(availableAt, answeredAt);
        };
        tickOnTheSeconds(*_box, kStirTimer, tick, 0);
    }
}

// The server's answer holds for its own day, and for a clock that has not gone back before it: the time of a
// step that was due then is not told. A gift out of sight, as at a table during a match or on a scene that is
// going, asks once it shows, unless whatever shows it asks first. Either way it waits for the next answer.
bool VideoButtons::followClock(double availableAt, double answeredAt) {
    if (const double now = GameUtils::now(); now < answeredAt || !GameUtils::isInSameDay(now, answeredAt)) {
        if (!_gift->isShown() || !liesOnRunningScene(*_gift)) {
            return true;
        }
        if (!_othersAsk || !_othersAsk()) {
            MessageSender::requestVideoRewardEnable();
        }
        return false;
    }
    if (const bool due = availableAt >= 0 && GameUtils::secondsUntil(availableAt) <= 0; due != isStirring()) {
        due ? wobbleGift() : stillGift();
    }
    return true;
}

void VideoButtons::changeLanguage() {
    _video->find<engine::Text>("TextVideoHint")->setText(text(TextId::WatchVideo));
    _gift->find<engine::Text>("TextBMMesage")->setText(text(TextId::VideoGifts));
    _gift->find<engine::Text>("LabelOpenGift")->setText(text(TextId::OpenGift));
}

bool VideoButtons::isStirring() const {
    return _glows.front()->isVisible();
}

void VideoButtons::stillGift() {
    _box->stopAllActions();
    _box->setScales(_giftScale);
    for (engine::Widget* glow : _glows) {
        glow->stopAllActions();
        glow->setVisible(false);
    }
}

void VideoButtons::wobbleGift() {
    _box->run(giftWobble(kWobbleSeconds, _giftScale));
    for (engine::Widget* glow : _glows) {
        glow->setVisible(true);
        glow->run(ambient(forever(rotateBy(kGlowTurnSeconds, engine::kFullTurn))));
    }
}

}  // namespace quav
