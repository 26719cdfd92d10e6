/*
 * Opens scenes through createNewScene and records which one is current.
 */
#include "common/SceneManager.h"

#include "engine/scene/Stage.h"

namespace quav {
namespace {

constexpr float kFadeSeconds = 0.4f;

}  // namespace

void SceneManager::openScene(SceneID id, const Value& parameters) {
    if (engine::Scene* scene = createNewScene(id, parameters)) {
        // Set only once the scene exists, so a failed id keeps the old one. The first scene of all
        // appears without a fade.
        _currentSceneID = id;
        engine::stage().showScene(scene, engine::stage().runningScene() ? kFadeSeconds : 0);
    }
}

std::pair<SceneID, engine::Scene*> SceneManager::getScene(SceneID id, const Value& parameters) {
    engine::Scene* scene = createNewScene(id, parameters);
    return {scene ? id : SceneID::None, scene};
}

}  // namespace quav
