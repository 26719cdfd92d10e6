#pragma once

#include "engine/action/Actions.h"

// How a touchable picture that is no button gives way under the finger.

namespace quav {

inline constexpr float kPressedScale = 0.95f;
inline constexpr float kPressSeconds = 0.1f;

inline engine::Action* pressTo(float scale) {
    return engine::eased(engine::Ease::ExponentialOut, engine::scaleTo(kPressSeconds, scale));
}

}  // namespace quav
