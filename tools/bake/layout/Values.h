#pragma once

#include <vector>

#include "bake/layout/LayoutJson.h"

// Turns the ways in which layouts write a value into plain numbers; each throws a LayoutError for any other.

namespace bake::layout {

using Numbers = std::vector<float>;

/// [x, y].
Numbers pairOf(const Json& value);
/// [x, y], or one number for both.
Numbers scaleOf(const Json& value);
/// Left, top, right, bottom.
Numbers insetsOf(const Json& value);
/// Red, green, blue, alpha, each 0 to 255.
Numbers colorOf(const Json& value);
/// For x and then for y: a fraction of the parent and an offset.
Numbers positionOf(const Json& value);
Numbers sizeOf(const Json& value);
/// Seconds, value, seconds, value...
Numbers keysOf(const Json& value);

}  // namespace bake::layout
