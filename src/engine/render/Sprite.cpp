/*
 * Draws one SpriteFrame stretched over the node's current size. The other picture setters go
 * through `setFrame`, which also resets that size, so a caller who wants another size must set it
 * afterwards. `playFrames` looks its pictures up once, then drives `setFrame` from a tween.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

Sprite::Sprite(SpriteFrame* frame) {
    setAnchor(kAnchorCenter);
    setFrame(frame);
}

Sprite::Sprite(const std::string& picture) : Sprite(spriteFrames().picture(picture)) {}

void Sprite::setFrame(SpriteFrame* frame) {
    _frame = frame;
    setSize(frame ? frame->size() : Size{});
}

void Sprite::setPicture(const std::string& picture) {
    setFrame(spriteFrames().picture(picture));
}

void Sprite::setTexture(Texture* texture) {
    setFrame(texture ? create<SpriteFrame>(texture) : nullptr);
}

// Assigns the frame directly, since `setFrame` would overwrite this sprite's size.
void Sprite::copySpriteProperties(const Sprite& other) {
    _frame = other._frame;
    _flippedY = other._flippedY;
}

void Sprite::draw(Canvas& canvas, const DrawState& state) {
    if (_frame) {
        _frame->draw(canvas, {{}, size()}, state, {.flippedY = _flippedY});
    }
}

Action* playFrames(float secondsEach, const std::vector<std::string>& pictures) {
    std::vector<Handle<SpriteFrame>> frames;
    frames.reserve(pictures.size());
    for (const std::string& picture : pictures) {
        frames.emplace_back(spriteFrames().picture(picture));
    }
    const auto count = static_cast<float>(frames.size());
    return tween(secondsEach * count, [frames = std::move(frames), count](Node& node, float progress) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (sprite && !frames.empty()) {
            // With 4 pictures, progress 0.5 gives index 2, and progress 1 gives 4, which is
            // clamped to the last index, 3. An empty list must not get here, as its upper bound
            // would be -1.
            sprite->setFrame(frames[static_cast<std::size_t>(std::clamp(progress * count, 0.f, count - 1))]);
        }
    });
}

}  // namespace engine
