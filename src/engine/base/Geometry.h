#pragma once

#include <numbers>

namespace engine {

/// A point or an offset in design units: origin bottom left, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

inline constexpr Vec2 kAnchorCenter{0.5f, 0.5f};

/// In degrees.
inline constexpr float kFullTurn = 360;

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle; `origin` is its bottom left corner.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
               other.bottom() <= top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map: a point (x, y) goes to x * xAxis + y * yAxis + offset.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset;

    constexpr Vec2 applyToOffset(Vec2 step) const { return xAxis * step.x + yAxis * step.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToOffset(point) + offset; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// A map that has collapsed (scale 0) sends every point far away, so nothing hits its node.
    Transform inverse() const;

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.offset)};
    }
    constexpr bool operator==(const Transform&) const = default;
};

constexpr float toRadians(float degrees) {
    return degrees * (2 * std::numbers::pi_v<float> / kFullTurn);
}

}  // namespace engine
