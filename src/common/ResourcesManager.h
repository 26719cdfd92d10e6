#pragma once

#include <functional>
#include <map>
#include <vector>

#include "common/ResourcesDefine.h"
#include "common/SceneManager.h"
#include "common/Singleton.h"

namespace quav {

/// Preloads what is declared for a scene when that scene enters. The splash declares everything, and
/// the later scenes find it in the engine's caches.
class ResourcesManager : public Singleton<ResourcesManager> {
public:
    using Done = std::function<void()>;

    ResourcesManager();

    void addResourceToScene(SceneID scene, const std::string& file, ResourcesDefine::LoadingType loadingType);

    /// Loads the current scene's list. `asyncDone` comes once every background load has reported, whether
    /// it worked or not; at once if there is none.
    void loadResources(const Done& syncDone, const Done& asyncDone);
    /// Does nothing: every scene draws on the same sheets and sounds, so none is ever unused.
    void unloadUnusedResources() {}

private:
    /// Declared for SceneID::None, that is for no scene in particular; a scene's own load passes it over.
    bool isShared(const std::string& file);

    std::map<SceneID, std::vector<engine::Handle<ResourcesDefine>>> _declared;
};

}  // namespace quav
