/*
 * Changes scenes and draws them with their fade. showScene only notes the request in `_next`; step
 * shifts `_next` to `_running` and `_running` to `_leaving`, and render works out the picture from
 * the time elapsed.
 */
#include "engine/scene/Stage.h"

#include <cmath>

#include "engine/action/Action.h"
#include "engine/render/Canvas.h"

namespace engine {
namespace {

constexpr float kDefaultDesignHeight = 640;

}  // namespace

Stage::Stage(Size frameSize) : _frameSize(frameSize), _overlay(create<Node>()) {
    setDesignHeight(kDefaultDesignHeight);
    _overlay->enterStage();
}

void Stage::setDesignHeight(float height) {
    // A frame of 1920 by 1080 with height 640 gives a width of about 1138.
    _visibleSize = {height * _frameSize.width / _frameSize.height, height};
    _overlay->setSize(_visibleSize);
}

void Stage::showScene(Scene* scene, float fadeSeconds) {
    if (scene != _next) {
        // A scene that is overtaken never enters, so its waiting callbacks would hold their handles for ever.
        retire(_next);
    }
    // Asking for the running scene just cancels a waiting change.
    _next = scene == _running ? nullptr : scene;
    _nextFadeSeconds = fadeSeconds;
}

void Stage::step(double seconds) {
    _fadeElapsed += seconds;
    // A new request cuts a fade short: `_leaving` must be retired before the shift below
    // overwrites it.
    if (_next || _fadeElapsed + kTimeTolerance >= _fadeSeconds) {
        retire(_leaving);
    }
    if (!_next) {
        return;
    }
    _leaving = std::exchange(_running, std::exchange(_next, nullptr));
    _fadeSeconds = _nextFadeSeconds;
    _fadeElapsed = 0;
    if (_fadeSeconds <= 0) {
        retire(_leaving);
    }
    _running->enterStage();
}

void Stage::render(Canvas& canvas) {
    findCover();
    // `_leaving` outlasts step only when the fade is longer than zero, so this never divides by
    // zero.
    const double progress = _leaving ? _fadeElapsed / _fadeSeconds : 1;
    if (Scene* shown = progress < 0.5 ? _leaving : _running) {
        shown->render(canvas, {});
    }
    if (_leaving) {
        // Progress 0.25 gives 0.5, and 0.5 gives full black, just when the scene shown switches.
        const double darkness = 1 - std::abs(2 * progress - 1);
        canvas.fill({{}, _visibleSize}, {{}, kBlack.withAlpha(static_cast<int>(darkness * kOpaque))});
    }
    _overlay->render(canvas, {});
}

void Stage::clear() {
    forgetCover();
    retire(_leaving);
    retire(_running);
    retire(_next);
    _overlay->removeAllChildren();
}

void Stage::retire(Handle<Scene>& scene) {
    // The slot is emptied first, so an exit handler that calls showScene cannot retire the same
    // scene twice.
    if (const Handle<Scene> old = std::exchange(scene, nullptr)) {
        keepUntilFrameEnd(old);
        old->exitStage();
        old->stopTree();
    }
}

}  // namespace engine
