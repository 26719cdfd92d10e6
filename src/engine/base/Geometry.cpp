/*
 * Maps rectangles and inverts transforms by working on the axes first and the offset last.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::hypot(x, y);
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // An edge that points left or down moves the corner: width 10 with xAxis (-1, 0) shifts it by
    // -10, and the width stays 10.
    const Vec2 lowest{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                      std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {apply(rect.origin) + lowest,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (!std::isnormal(determinant)) {
        constexpr float kFarAway = 1e6f;
        return {{}, {}, {kFarAway, kFarAway}};
    }
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Undoing x * A + offset needs -offset sent through the axes just inverted.
    result.offset = -result.applyToOffset(offset);
    return result;
}

}  // namespace engine
