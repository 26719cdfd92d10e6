#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// Where lines end besides at '\n'.
enum class Wrap { None, Words };

/// The room that a text has, and where in it the text sits.
struct TextFrame {
    Size box;  ///< A side of 0 is as long as the text needs.
    Wrap wrap = Wrap::None;
    HAlign horizontal = HAlign::Center;
    VAlign vertical = VAlign::Center;
};

}  // namespace engine
