#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// The point of a cubic Bézier curve at `t`, from 0 to 1.
constexpr Vec2 cubicBezier(Vec2 from, Vec2 firstControl, Vec2 secondControl, Vec2 to, float t) {
    const float u = 1 - t;
    return from * (u * u * u) + firstControl * (3 * u * u * t) + secondControl * (3 * u * t * t) +
           to * (t * t * t);
}

}  // namespace engine
