#pragma once

#include "common/Globals.h"

namespace quav {

/// How much screens and popups shrink so that they fit a narrow screen.
inline float screenScale() {
    constexpr float kNarrowRatio = 1.4f;
    constexpr float kMediumRatio = 1.6f;
    constexpr float kNarrowScale = 0.76f;
    constexpr float kMediumScale = 0.88f;
    if (s_resolution_ratio <= kNarrowRatio) {
        return kNarrowScale;
    }
    return s_resolution_ratio <= kMediumRatio ? kMediumScale : 1;
}

}  // namespace quav
