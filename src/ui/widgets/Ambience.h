#pragma once

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace quav {

/// Plays the layout's loops under the node for a while. Then they rest, so that a screen nobody touches is
/// not drawn again and again.
inline void playAmbience(engine::Node* node) {
    // Two full swings of a lantern, which thus stops where it would turn.
    constexpr float kSeconds = 8.8f;
    constexpr int kTag = 101;
    node->runInstead(engine::ambient(engine::timeline(kSeconds)), kTag);
}

}  // namespace quav
