#include "common/SceneManager.h"
#include "lobby/LobbyScene.h"
#include "lobby/SplashScene.h"

namespace quav {

engine::Scene* SceneManager::createNewScene(SceneID id, [[maybe_unused]] const Value& parameters) {
    switch (id) {
        case SceneID::Splash: return SplashScene::createScene();

        case SceneID::Lobby: return LobbyScene::createScene();

        case SceneID::Gameplay: break;

        case SceneID::None: break;
    }
    return nullptr;
}

}  // namespace quav
