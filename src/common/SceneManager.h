#pragma once

#include <utility>

#include "common/Singleton.h"
#include "common/Value.h"

namespace engine {
class Scene;
}

namespace quav {

enum class SceneID { None = 0, Gameplay = 1, Splash = 2, Lobby = 4 };

/// The keys of the table scene's parameters, a ValueMapIntKey.
namespace TableParameter {
inline constexpr int kCity = 0;
inline constexpr int kTable = 1;
inline constexpr int kBet = 2;
inline constexpr int kBonusRate = 3;
inline constexpr int kJackpot = 6;
}  // namespace TableParameter

/// Builds scenes by id and fades from one to the next.
class SceneManager : public Singleton<SceneManager> {
public:
    /// An id that names no scene changes nothing.
    void openScene(SceneID id, const Value& parameters = {});
    /// Null for an id that names no scene. The body is in app/, which knows every scene.
    engine::Scene* createNewScene(SceneID id, const Value& parameters);
    std::pair<SceneID, engine::Scene*> getScene(SceneID id, const Value& parameters);

    /// Already the new scene's while a fade runs.
    SceneID getCurrentSceneID() const { return _currentSceneID; }

private:
    SceneID _currentSceneID = SceneID::None;
};

}  // namespace quav
