/*
 * Finds the baked sheets by walking the bundled asset folder and its subfolders, and adds each
 * under its path relative to that folder.
 */
#include "support/engine/BakedSheets.h"

#include <filesystem>

#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/Files.h"

namespace engine::testing {

void loadBakedSheets() {
    const std::filesystem::path folder = Files::bundledAssetFolder();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        // A .plist counts as a sheet only when the texture it goes with exists too.
        if (name.ends_with(".plist") && files().exists(SpriteFrameCache::textureOfSheet(name))) {
            spriteFrames().addSheet(name);
        }
    }
}

}  // namespace engine::testing
