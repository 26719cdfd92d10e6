#include "common/SceneManager.h"

namespace quav {

engine::Scene* SceneManager::createNewScene(SceneID id, [[maybe_unused]] const Value& parameters) {
    switch (id) {
        case SceneID::Splash: break;

        case SceneID::Lobby: break;

        case SceneID::Gameplay: break;

        case SceneID::None: break;
    }
    return nullptr;
}

}  // namespace quav
