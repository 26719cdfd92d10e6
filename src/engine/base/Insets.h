#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// Distances inward from the four sides of a rectangle, in design units.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// What is left of a box of that size at the origin.
    constexpr Rect inside(Size box) const {
        return {{left, bottom}, {box.width - left - right, box.height - top - bottom}};
    }

    constexpr bool operator==(const Insets&) const = default;
};

}  // namespace engine
