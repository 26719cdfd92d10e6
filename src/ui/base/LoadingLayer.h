#pragma once

#include <functional>
#include <string>

#include "common/NodeSingleton.h"
#include "engine/scene/Layer.h"

namespace quav {

/// The one waiting overlay: a spinner that moves from scene to scene and blocks input while it is there.
class LoadingLayer : public engine::Layer {
public:
    static LoadingLayer* createInstance() { return Instance::getInstance(); }
    /// Null until it has been created.
    static LoadingLayer* getInstance() { return Instance::existingInstance(); }
    static void destroyInstance() { Instance::destroyInstance(); }

    bool init() override;

    /// How long the next `show` waits before anything is seen.
    virtual float getDelayTime() const { return _delayTime; }
    virtual void setDelayTime(float seconds) { _delayTime = seconds; }
    void setAutoHide(bool autoHide) { _autoHide = autoHide; }

    void attach(engine::Node* parent);
    void show();
    void show(const std::string& /*text*/) { show(); }
    void hide();
    /// Shows the overlay, calls back after that many seconds, and hides it shortly after.
    void showAdsLoading(float seconds, std::function<void()> callback);
    /// Hides the overlay if nothing else has for too long.
    void runCountTimeAction();

    void onKeyReleased(engine::KeyEvent& event) override;

private:
    using Instance = NodeSingleton<LoadingLayer>;

    void appear();

    engine::Handle<engine::Node> _root;
    engine::Handle<engine::Node> _spinner;
    bool _isShowing = false;
    bool _autoHide = true;
    std::function<void()> _callback;
    float _delayTime = 0;
};

namespace GameUtils {

/// The overlay over `parent`, or over the running scene when that is null.
void showLoading(engine::Node* parent);
void hideLoading();

}  // namespace GameUtils
}  // namespace quav
