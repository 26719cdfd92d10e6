#pragma once

#include "engine/action/Actions.h"

namespace quav {

/// The lottery's box, at a scale of 1, squats and stretches without end, each for that long.
inline engine::Action* giftWobble(float seconds) {
    using namespace engine::actions;
    return forever(sequence(scaleTo(seconds, 1.1f, 0.9f), scaleTo(seconds, 0.9f, 1.1f)));
}

}  // namespace quav
