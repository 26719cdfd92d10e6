#pragma once

#include "engine/action/Actions.h"
#include "engine/ui/Widget.h"

// How a touchable picture that is no button gives way under the finger.

namespace quav {

inline constexpr float kPressedScale = 0.95f;
inline constexpr float kPressSeconds = 0.1f;

inline engine::Action* pressTo(float scale) {
    return engine::eased(engine::Ease::ExponentialOut, engine::scaleTo(kPressSeconds, scale));
}

/// Shrinks the widget while it is held; a tap runs `onTapped` once the widget has sprung back.
void followPress(engine::Widget& widget, engine::TouchPhase phase, std::function<void()> onTapped);

}  // namespace quav
