/*
 * Shows a player's picture, cut to shape by a mask, from a local frame or a web address. The
 * sprite lives under a clipping node while masked and directly under this node otherwise. Both
 * ways of setting a picture scale the mask along with it.
 */
#include "ui/base/Avatar.h"

#include "common/DownloadManager.h"
#include "common/Strings.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/SpriteFrameCache.h"

namespace quav {
namespace {

constexpr int kClipTag = 1;

void cascade(engine::Node& node) {
    node.setCascadeOpacity(true);
    node.setCascadeTint(true);
}

}  // namespace

bool Avatar::init() {
    cascade(*this);
    _sprite = engine::create<engine::Sprite>();
    setMask(true);
    return true;
}

// The sprite is moved to this node first, so that it does not go away with the old clipping node.
// A new mask has its image's own size until the next picture scales it.
void Avatar::setMask(bool masked) {
    addChild(_sprite);
    if (Node* clip = childByTag(kClipTag)) {
        clip->removeFromParent();
    }
    if (!masked) {
        return;
    }
    // The mask is opaque in the corners, and the picture shows where it is not.
    _mask = engine::create<engine::Sprite>("ui/ImagesCommon/avatar_alpha.png");
    auto* clip = engine::create<engine::ClippingNode>(_mask);
    clip->setInverted(true);
    clip->setAlphaThreshold(0);
    clip->setTag(kClipTag);
    cascade(*clip);
    clip->addChild(_sprite);
    addChild(clip);
}

// The mask is sized here because this path bypasses setFrame; the downloader is given the size for
// the sprite.
void Avatar::setFrameUrl(const std::string& picture, engine::Size size) {
    if (!GameUtils::validateURL(picture)) {
        setFrame(picture, size);
        return;
    }
    _mask->scaleToSize(size);
    DownloadManager::getInstance()->downloadImage(_sprite, picture, {}, size);
}

// An empty or unknown name changes nothing, so the previous picture and its size stay.
void Avatar::setFrame(const std::string& name, engine::Size size) {
    if (engine::SpriteFrame* frame = name.empty() ? nullptr : engine::spriteFrames().findPicture(name)) {
        _sprite->setFrame(frame);
        _sprite->scaleToSize(size);
        _mask->scaleToSize(size);
    }
}

}  // namespace quav
