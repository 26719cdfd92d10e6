#pragma once

#include <vector>

#include "engine/scene/Node.h"

// Angles are degrees clockwise from straight up.

namespace quav::GameUtils {

/// The offset of that length in that direction.
engine::Vec2 getPositionAccordingAngle(float angle, float radius);
float getAngleForFacingAPoint(engine::Vec2 from, engine::Vec2 to);
engine::Vec2 getPositionOnCircle(engine::Vec2 center, float radius, float angle);
/// The middle of the arc between two angles.
engine::Vec2 getCenterPositionOnCircleArc(engine::Vec2 center, float radius, float fromAngle, float toAngle);
/// Appends `count` points of the curve, evenly spaced in its parameter and ending on `to`.
void appendCubicBezier(std::vector<engine::Vec2>& points, engine::Vec2 from, engine::Vec2 firstControl,
                       engine::Vec2 secondControl, engine::Vec2 to, int count);

engine::Rect convertToWorldSpaceBoundingBox(const engine::Node& node);
/// The node's box in the space of another node.
engine::Rect convertToNodeBoundingBox(const engine::Node& node, const engine::Node& space);

}  // namespace quav::GameUtils
