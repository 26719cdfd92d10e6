#pragma once

namespace engine {

/// Distances inward from the four sides of a rectangle, in design units.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

}  // namespace engine
