/*
 * Sorts a file into a kind by its extension, once, at construction. Loading and unloading then
 * switch on that kind to reach the engine's texture cache, its sprite frame cache or the
 * SoundManager. A file with another extension is kept, but loading or unloading it does nothing.
 */
#include "common/ResourcesDefine.h"

#include "common/SoundManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace quav {

// The kind is worked out from the member, since the parameter has been moved from by then. This
// relies on _file being declared before _kind.
ResourcesDefine::ResourcesDefine(std::string file, LoadingType loadingType)
    : _file(std::move(file)), _kind(kindOf(_file)), _loadingType(loadingType) {}

ResourcesDefine::Kind ResourcesDefine::kindOf(const std::string& file) {
    const std::string extension = engine::fileExtension(file);
    if (extension == ".png" || extension == ".jpg") {
        return Kind::Texture;
    }
    if (extension == ".wav" || extension == ".mp3") {
        return Kind::SoundEffect;
    }
    return extension == ".plist" ? Kind::SpriteSheet : Kind::None;
}

std::string ResourcesDefine::textureFile() const {
    switch (_kind) {
        case Kind::Texture: return _file;
        case Kind::SpriteSheet: return engine::SpriteFrameCache::textureOfSheet(_file);
        default: return {};
    }
}

void ResourcesDefine::load() const {
    switch (_kind) {
        case Kind::Texture: engine::textures().preload(_file); break;
        case Kind::SpriteSheet: engine::spriteFrames().addSheet(_file); break;
        case Kind::SoundEffect: SoundManager::getInstance()->preloadEffect(_file); break;
        case Kind::None: break;
    }
}

void ResourcesDefine::unload() const {
    switch (_kind) {
        // A sheet gives up its frames here and then falls through, so that its picture leaves the
        // texture cache too.
        case Kind::SpriteSheet: engine::spriteFrames().removeSheet(_file); [[fallthrough]];
        case Kind::Texture: engine::textures().remove(textureFile()); break;
        case Kind::SoundEffect: SoundManager::getInstance()->unloadEffect(_file); break;
        case Kind::None: break;
    }
}

}  // namespace quav
