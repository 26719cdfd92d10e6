#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace quav {

/// A player's picture, cut round and centred on the node's position.
class Avatar : public engine::Node {
public:
    bool init() override;

    /// A web address is downloaded; anything else is taken as `setFrame` takes it.
    void setFrameUrl(const std::string& picture, engine::Size size);
    /// A sprite frame or a picture file. A name that is neither changes nothing.
    void setFrame(const std::string& name, engine::Size size);
    /// The mask is on from the start.
    void setMask(bool masked);

private:
    engine::Handle<engine::Sprite> _sprite;
    engine::Handle<engine::Sprite> _mask;
};

}  // namespace quav
