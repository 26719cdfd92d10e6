#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of the loaded sprite sheets, by name. The sheet "x.plist" describes the texture "x.png".
class SpriteFrameCache {
public:
    static std::string textureOfSheet(const std::string& sheet);

    /// Loads the texture too, unless it is cached. A missing or broken sheet is reported and gives false.
    bool addSheet(const std::string& sheet);
    /// Sprites that show its frames keep them.
    void removeSheet(const std::string& sheet);

    /// Null if no loaded sheet has that frame.
    SpriteFrame* find(const std::string& name) const;
    /// That frame, or else the picture file of that name; null if there is neither.
    SpriteFrame* findPicture(const std::string& name) const;
    /// As `findPicture`, but a miss is reported as a missing asset.
    SpriteFrame* picture(const std::string& name) const;

private:
    std::unordered_map<std::string, Handle<SpriteFrame>> _frames;
    std::unordered_map<std::string, std::vector<std::string>> _namesBySheet;
};

SpriteFrameCache& spriteFrames();

}  // namespace engine
