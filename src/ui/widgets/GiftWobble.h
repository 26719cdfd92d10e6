#pragma once

#include "engine/action/Actions.h"

namespace quav {

/// A gift box squats and stretches without end, each for that long, about the scale at which it rests.
inline engine::Action* giftWobble(float seconds, engine::Vec2 rest = {1, 1}) {
    using namespace engine::actions;
    constexpr float kLong = 1.1f;
    constexpr float kShort = 0.9f;
    return ambient(forever(sequence(scaleTo(seconds, rest.x * kLong, rest.y * kShort),
                                    scaleTo(seconds, rest.x * kShort, rest.y * kLong))));
}

}  // namespace quav
