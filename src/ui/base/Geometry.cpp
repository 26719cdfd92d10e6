/*
 * Converts between angles, points and boxes, and samples curves. The circle functions all build on
 * getPositionAccordingAngle, so they share its convention that zero points up and angles grow
 * clockwise.
 */
#include "ui/base/Geometry.h"

#include <cmath>

#include "engine/base/Bezier.h"

namespace quav::GameUtils {

using engine::Vec2;

Vec2 getPositionAccordingAngle(float angle, float radius) {
    // Sine gives x and cosine gives y, the reverse of the usual order, because zero is up: 90
    // degrees at radius 10 gives (10, 0).
    return Vec2{std::sin(engine::toRadians(angle)), std::cos(engine::toRadians(angle))} * radius;
}

float getAngleForFacingAPoint(Vec2 from, Vec2 to) {
    constexpr float kDegreesPerRadian = 180.f * 7 / 22;
    return std::atan2(to.x - from.x, to.y - from.y) * kDegreesPerRadian;
}

Vec2 getPositionOnCircle(Vec2 center, float radius, float angle) {
    return center + getPositionAccordingAngle(angle, radius);
}

Vec2 getCenterPositionOnCircleArc(Vec2 center, float radius, float fromAngle, float toAngle) {
    // This is the plain mean, so an arc across the top must be passed as 350 to 370, not 350 to
    // 10, which would give 180.
    return getPositionOnCircle(center, radius, (fromAngle + toAngle) / 2);
}

void appendCubicBezier(std::vector<Vec2>& points, Vec2 from, Vec2 firstControl, Vec2 secondControl, Vec2 to,
                       int count) {
    // Starting at 1 leaves out `from`, so joined curves do not repeat their common point. With a
    // count of 4, t runs 0.25, 0.5, 0.75, 1.
    for (int step = 1; step <= count; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(count);
        points.push_back(engine::cubicBezier(from, firstControl, secondControl, to, t));
    }
}

engine::Rect convertToWorldSpaceBoundingBox(const engine::Node& node) {
    return node.worldBox();
}

engine::Rect convertToNodeBoundingBox(const engine::Node& node, const engine::Node& space) {
    return space.transformToWorld().inverse().apply(node.worldBox());
}

}  // namespace quav::GameUtils
