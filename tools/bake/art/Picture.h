#pragma once

#include <array>
#include <optional>
#include <string>

#include "bake/art/Bitmap.h"

namespace bake {

/// A drawn SVG. All lengths are pixels.
struct Picture {
    /// The viewBox, and the bleed all round it.
    Bitmap bitmap;

    /// How far shadows and glows may reach beyond the size that the game sees.
    int bleed = 0;

    /// Nine-slice insets from the viewBox: left, top, right, bottom.
    std::optional<std::array<int, 4>> insets;

    /// Whether the middle slices repeat instead of stretching.
    bool tiled = false;
};

/// Draws self-contained SVG at two pixels for each unit of its viewBox. Throws on a fault.
Picture drawPicture(const std::string& svg);

}  // namespace bake
