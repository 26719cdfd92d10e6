#pragma once

#include "channel/MessageID.h"
#include "common/JsonFwd.h"
#include "ui/base/InterfaceScene.h"

namespace quav {

/// The first scene. Behind its picture it waits for the resources and the host, brings the game's services
/// up, has an unfinished match settled, and opens the lobby.
class SplashScene : public InterfaceScene {
public:
    static engine::Scene* createScene();

    ~SplashScene() override;
    bool init() override;

    SceneID getSceneID() const override { return SceneID::Splash; }
    void onLoadResourcesSyncDone() override {}
    void onLoadResourcesAsyncDone() override { _resourcesReady = true; }

protected:
    void onExit() override;

private:
    void updateCheckStartup(float seconds);
    void onServerResponse(MessageID id, const JsonDocument& answer);
    void onUserData(const JsonValue& answer);
    void stopListening();

    bool _resourcesReady = false;
    double _elapsedTime = 0;
};

}  // namespace quav
