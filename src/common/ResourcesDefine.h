#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace quav {

/// One file that a scene wants loaded before it needs it. Its extension says what it is.
class ResourcesDefine : public engine::Ref {
public:
    enum class LoadingType { Sync, Async };

    ResourcesDefine(std::string file, LoadingType loadingType);

    const std::string& file() const { return _file; }
    LoadingType loadingType() const { return _loadingType; }
    /// The picture file behind a texture or a sprite sheet; empty for anything else.
    std::string textureFile() const;

    void load() const;
    void unload() const;

private:
    enum class Kind { None, Texture, SpriteSheet, SoundEffect };

    static Kind kindOf(const std::string& file);

    std::string _file;
    Kind _kind;
    LoadingType _loadingType;
};

}  // namespace quav
