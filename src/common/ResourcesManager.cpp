/*
 * Keeps a list of resources per scene and loads the current scene's list in two passes. The
 * constructor declares the sprite sheets and the files of SoundManager's table for the splash. A
 * load handles the synchronous entries on the spot and collects the pictures of the others for the
 * background, where a shared countdown tells when the last has reported.
 */
#include "common/ResourcesManager.h"

#include <algorithm>
#include <memory>

#include "common/SoundManager.h"
#include "engine/render/TextureCache.h"

namespace quav {
namespace {

using LoadingType = ResourcesDefine::LoadingType;
using Resources = std::vector<engine::Handle<ResourcesDefine>>;

constexpr const char* kSpriteSheets[] = {
    "ui/SpriteSheetCommon.plist",  "ui/SpriteSheetLobbyScene.plist", "ui/SpritesheetVorlGameplayScene.plist",
    "plist/SpriteSheetCard.plist", "ui/SpriteSheetGameIcon.plist",
};

void loadInBackground(const Resources& resources, const ResourcesManager::Done& done) {
    // Set to the full number before the first request, so a callback that runs at once cannot end
    // the count early. With three pictures it goes 3, 2, 1, 0, and `done` runs once. An empty list
    // would never call it, so the caller checks for that.
    const auto remaining = std::make_shared<std::size_t>(resources.size());
    for (const auto& resource : resources) {
        engine::textures().preloadInBackground(resource->textureFile(), [=](engine::Texture* texture) {
            if (texture) {
                // With its texture in the cache, only a sheet's frames are left to read.
                resource->load();
            }
            if (--*remaining == 0) {
                done();
            }
        });
    }
}

}  // namespace

ResourcesManager::ResourcesManager() {
    for (const char* sheet : kSpriteSheets) {
        addResourceToScene(SceneID::Splash, sheet, LoadingType::Async);
    }
    // Events may share a file, which is then declared once for each of them.
    for (const auto& [event, file] : SoundManager::getInstance()->getMaps()) {
        addResourceToScene(SceneID::Splash, file, LoadingType::Sync);
    }
}

void ResourcesManager::addResourceToScene(SceneID scene, const std::string& file, LoadingType loadingType) {
    _declared[scene].emplace_back(engine::create<ResourcesDefine>(file, loadingType));
}

bool ResourcesManager::isShared(const std::string& file) {
    return std::ranges::any_of(_declared[SceneID::None],
                               [&](const auto& shared) { return shared->file() == file; });
}

void ResourcesManager::loadResources(const Done& syncDone, const Done& asyncDone) {
    Resources pictures;
    for (const auto& resource : _declared[SceneManager::getInstance()->getCurrentSceneID()]) {
        if (isShared(resource->file())) {
            continue;
        }
        if (resource->loadingType() == LoadingType::Sync) {
            resource->load();
        } else if (!resource->textureFile().empty()) {
            pictures.push_back(resource);
        }
    }
    // Runs before any background request is made, and so before `asyncDone`.
    syncDone();
    if (pictures.empty()) {
        asyncDone();
    } else {
        loadInBackground(pictures, asyncDone);
    }
}

}  // namespace quav
