/*
 * Stacks the listed picture layers on the blank front to make a new face sprite for each request.
 * loadCardDefine has to run before faces are asked for, since an index without an entry yields no
 * layers. Frames are kept by name and shared between the sprites.
 */
#include "cards/VorlCardStore.h"

#include "common/JsonHelper.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace quav {

using engine::Sprite;

void VorlCardStore::loadCardDefine(const std::string& fileName) {
    _faces.clear();
    const JsonDocument definition = JsonHelper::getDocumentFromFilename(fileName);
    if (!definition.IsObject()) {
        return;
    }
    for (const auto& card : definition.GetObject()) {
        // Of two cards with one index, the first stays.
        _faces.emplace(
            JsonHelper::getInt(card.value, "index"),
            Face{JsonHelper::getStrings(card.value, "skin_1"), JsonHelper::getStrings(card.value, "skin_2")});
    }
}

engine::SpriteFrame* VorlCardStore::getFrame(const std::string& name) {
    engine::Handle<engine::SpriteFrame>& frame = _frames[name];
    // A failed lookup leaves the entry null, so the name is tried again on the next request.
    if (!frame) {
        frame = engine::spriteFrames().picture(name);
    }
    return frame;
}

Sprite* VorlCardStore::compose(const std::vector<std::string>& layers) {
    auto* base = engine::create<Sprite>(getFrame(kFrontPicture));
    base->setCascadeOpacity(true);
    base->setCascadeTint(true);
    for (const std::string& name : layers) {
        auto* layer = engine::create<Sprite>(getFrame(name));
        layer->setAnchor({0, 0});
        base->addChild(layer, 1);
    }
    return base;
}

}  // namespace quav
