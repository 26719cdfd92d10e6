#pragma once

#include "common/Globals.h"
#include "engine/ui/Widget.h"

namespace quav {

inline constexpr engine::Insets kCutOutMargins{.left = 45, .right = 45};

/// Keeps a full-screen widget clear of a screen cut-out. On a narrow screen (`scale` below 1) it is instead
/// laid out in the larger `size` and shrunk back onto the screen.
inline void fitToScreen(engine::Widget& content, engine::Size size, float scale) {
    if (scale < 1) {
        const engine::Vec2 margin = content.size().center() - size.center();
        content.addMargins({margin.x, margin.y, margin.x, margin.y});
        content.setScale(scale);
    } else if (s_enableSafeArea) {
        content.addMargins(kCutOutMargins);
    }
}

}  // namespace quav
