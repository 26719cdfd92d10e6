/*
 * Shows and hides the single waiting overlay. The free functions attach it and then call show,
 * which schedules appear; that makes it visible, starts the spinner and, if asked, the timer that
 * hides it. Hiding detaches the overlay but keeps it for the next use, so its settings and
 * callback carry over unless they are set again.
 */
#include "ui/base/LoadingLayer.h"

#include "bridge/AdsLoading.h"
#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widgets.h"
#include "ui/base/BoardID.h"

namespace quav {
namespace {

using engine::after, engine::forever, engine::rotateBy, engine::sequence;

enum class ActionTag { AutoHide = 100, Appearance = 101, Ads = 102 };

constexpr int kRootZOrder = 100;
constexpr float kAutoHideSeconds = 10;
constexpr float kLingerSeconds = 0.5f;
constexpr float kHalfTurnSeconds = 0.75f;

// The overlay, attached and set to appear at once; null when there is nowhere to put it.
LoadingLayer* attachOverlay(engine::Node* parent) {
    if (!parent) {
        parent = engine::stage().runningScene();
    }
    if (!parent) {
        return nullptr;
    }
    LoadingLayer* overlay = LoadingLayer::createInstance();
    // Resets a delay that an earlier user of the shared overlay may have left behind.
    overlay->setDelayTime(0);
    overlay->attach(parent);
    overlay->setAutoHide(true);
    return overlay;
}

}  // namespace

bool LoadingLayer::init() {
    engine::Widget* root = engine::loadLayoutNode("ui/Common/LoadingLayer.csb", "Root");
    addChild(root, kRootZOrder);
    root->setAnchor(engine::kAnchorCenter);
    root->setPosition(size().center());
    _root = root;
    _spinner = root->find<engine::Node>("sprite");
    // Stays invisible until appear, though once attached it already takes the back key.
    setVisible(false);
    setKeysEnabled(true);
    return true;
}

void LoadingLayer::attach(engine::Node* parent) {
    parent->addChild(this, kPopupZOrder);
}

void LoadingLayer::show() {
    _isShowing = true;
    // Drops whatever an earlier show left running, such as a pending appearance, the hide timer or
    // an ad countdown, so that none of it acts on this one.
    stopAllActions();
    run(after(_delayTime, [this] { appear(); }), ActionTag::Appearance);
}

void LoadingLayer::appear() {
    // A hide that came during the delay has cleared the flag, so the overlay stays unseen.
    if (!_isShowing) {
        return;
    }
    // A delay counts for one show only; the next appears at once unless it is set again.
    _delayTime = 0;
    setVisible(true);
    if (_autoHide) {
        runCountTimeAction();
    }
    _spinner->stopAllActions();
    _spinner->run(forever(rotateBy(kHalfTurnSeconds, engine::kFullTurn / 2)));
}

void LoadingLayer::hide() {
    // Already detached, so a repeated hide does nothing.
    if (!parent()) {
        return;
    }
    _isShowing = false;
    removeFromParent();
    setVisible(false);
}

void LoadingLayer::showAdsLoading(float seconds, std::function<void()> callback) {
    _callback = std::move(callback);
    // Must come before the countdown is run, because show stops all actions. Without a callback
    // there is no countdown, and the overlay stays until hide or the hide timer.
    show();
    if (_callback) {
        // Calls a copy, since the callback may put another in its place.
        run(sequence(after(seconds, _callback), after(kLingerSeconds, [this] { hide(); })), ActionTag::Ads);
    }
}

void LoadingLayer::runCountTimeAction() {
    runInstead(after(kAutoHideSeconds, [this] { hide(); }), ActionTag::AutoHide);
}

void LoadingLayer::onKeyReleased(engine::KeyEvent& event) {
    if (event.key == engine::Key::Back) {
        event.stopPropagation();
    }
}

void GameUtils::showAdsLoading(engine::Node* parent, float seconds, std::function<void()> callback) {
    if (LoadingLayer* overlay = attachOverlay(parent)) {
        overlay->showAdsLoading(seconds, std::move(callback));
    }
}

void GameUtils::showLoading(engine::Node* parent) {
    if (LoadingLayer* overlay = attachOverlay(parent)) {
        overlay->show();
    }
}

void GameUtils::hideLoading() {
    if (LoadingLayer* overlay = LoadingLayer::getInstance()) {
        overlay->hide();
    }
}

}  // namespace quav
