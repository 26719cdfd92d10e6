/*
 * Reads sprite sheets from XML and serves their frames by name, falling back to single picture
 * files. `addSheet` fills two maps: the frames themselves, and the names each sheet brought, which
 * `removeSheet` needs to take them out again. Lookups try the sheet frames first, so a frame hides
 * a picture file of the same name.
 */
#include "engine/render/SpriteFrameCache.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/base/MissingAssets.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Expects four numbers in pixels, separated by white space: left, top, right, bottom. With fewer,
// the frame has no borders. At 2 pixels per unit, "12 8 12 8" becomes 6, 4, 6, 4.
std::optional<Insets> readInsets(const char* pixels) {
    Insets insets;
    if (*pixels == '\0' ||
        !(std::istringstream(pixels) >> insets.left >> insets.top >> insets.right >> insets.bottom)) {
        return std::nullopt;
    }
    for (float* side : {&insets.left, &insets.top, &insets.right, &insets.bottom}) {
        *side /= kBakedPixelsPerUnit;
    }
    return insets;
}

// A sheet counts in pixels and from the top.
SpriteFrame::Shape readShape(const pugi::xml_node& frame, Size texture) {
    const auto units = [&](const char* name) {
        return frame.attribute(name).as_float() / kBakedPixelsPerUnit;
    };
    const Size size{units("width"), units("height")};
    const Size packed{units("w"), units("h")};
    const float x = units("x");
    const float y = units("y");
    // The content's bottom is measured from below: a height of 50 with `top` 5 and a packed height
    // of 30 puts it at 15. The area keeps counting from the top, as a fraction of the texture,
    // whose size is in design units too.
    return {.size = size,
            .content = {{units("left"), size.height - units("top") - packed.height}, packed},
            .area = {x / texture.width, y / texture.height, (x + packed.width) / texture.width,
                     (y + packed.height) / texture.height},
            .slice = readInsets(frame.attribute("insets").value()),
            .tiled = frame.attribute("tiled").as_bool()};
}

}  // namespace

std::string SpriteFrameCache::textureOfSheet(const std::string& sheet) {
    // A name without a dot is kept whole and gets the ending added.
    return sheet.substr(0, sheet.rfind('.')) + ".png";
}

bool SpriteFrameCache::addSheet(const std::string& sheet) {
    if (_namesBySheet.contains(sheet)) {
        return true;
    }
    pugi::xml_document document;
    // An unreadable file becomes empty text, which has no `sheet` element, so this one test covers
    // missing and broken sheets.
    if (!document.load_string(files().read(sheet).value_or("").c_str()) || !document.child("sheet")) {
        reportMissingAsset(sheet);
        return false;
    }
    // The texture cache reports a failure itself.
    Texture* texture = textures().get(textureOfSheet(sheet));
    if (!texture) {
        return false;
    }
    // Recorded only once the document and the texture are both there, so that a failed sheet is
    // tried again at the next call.
    std::vector<std::string>& names = _namesBySheet[sheet];
    for (const pugi::xml_node& frame : document.child("sheet").children("frame")) {
        const SpriteFrame::Shape shape = readShape(frame, texture->size());
        // Drawing divides by the size, so a frame without one is left out.
        if (shape.size.width > 0 && shape.size.height > 0) {
            names.emplace_back(frame.attribute("name").value());
            // A later frame of the same name replaces the earlier one.
            _frames[names.back()] = create<SpriteFrame>(texture, shape);
        }
    }
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& sheet) {
    if (const auto removed = _namesBySheet.extract(sheet)) {
        for (const std::string& name : removed.mapped()) {
            _frames.erase(name);
        }
    }
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::findPicture(const std::string& name) const {
    // Looks before loading, because `picture` would report a miss.
    return find(name) || textures().find(name) || files().exists(name) ? picture(name) : nullptr;
}

SpriteFrame* SpriteFrameCache::picture(const std::string& name) const {
    if (SpriteFrame* frame = find(name)) {
        return frame;
    }
    Texture* texture = textures().get(name);
    return texture ? create<SpriteFrame>(texture) : nullptr;
}

}  // namespace engine
