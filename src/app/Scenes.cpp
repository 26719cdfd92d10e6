/*
 * Maps a SceneID to the function that builds the scene, after freeing unused textures. Only the
 * gameplay scene reads the parameters.
 */
#include "common/SceneManager.h"
#include "engine/render/TextureCache.h"
#include "lobby/LobbyScene.h"
#include "lobby/SplashScene.h"
#include "table/GPVorlScene.h"

namespace quav {

engine::Scene* SceneManager::createNewScene(SceneID id, const Value& parameters) {
    // Memory peaks while two scenes exist, so what closed popups left behind goes first.
    engine::textures().freeUnused();
    switch (id) {
        case SceneID::Splash: return SplashScene::createScene();

        case SceneID::Lobby: return LobbyScene::createScene();

        case SceneID::Gameplay: {
            using namespace TableParameter;
            // The arguments go by position, so their order must follow GPVorlScene::createScene;
            // the 0 is fixed here and does not come from the parameters.
            return GPVorlScene::createScene(CityType{parameters[kCity].asInt()}, parameters[kTable].asInt(),
                                            parameters[kBet].asDouble(), parameters[kBonusRate].asFloat(), 0,
                                            parameters[kJackpot].asBool());
        }

        case SceneID::None: break;
    }
    // SceneID::None and unknown values give null.
    return nullptr;
}

}  // namespace quav
