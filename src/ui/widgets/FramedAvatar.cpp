/*
 * Swaps the avatar inside a frame: the child under the shared tag goes first, then the new one is
 * sized to the frame, centred and added.
 */
#include "ui/widgets/FramedAvatar.h"

namespace quav {
namespace {

constexpr int kAvatarTag = 0;
constexpr int kBehindRing = -1;

}  // namespace

Avatar* showAvatarIn(engine::Node& frame, const std::string& picture, Avatar* avatar) {
    if (engine::Node* previous = frame.childByTag(kAvatarTag)) {
        previous->removeFromParent();
    }
    avatar->setFrameUrl(picture, frame.size());
    avatar->setPosition(frame.size().center());
    avatar->setTag(kAvatarTag);
    frame.addChild(avatar, kBehindRing);
    return avatar;
}

}  // namespace quav
