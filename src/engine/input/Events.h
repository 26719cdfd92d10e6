#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// The one finger on the screen. Locations are in world space.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

/// What a node does with touches.
enum class TouchMode {
    Ignore,
    Observe,  ///< A touch it claims goes on to the nodes below.
    Swallow,  ///< A touch it claims goes no further.
};

enum class Key { Back, Backspace, Enter };

struct KeyEvent {
    Key key;
    bool stopped = false;

    /// Keeps the key from the nodes below.
    void stopPropagation() { stopped = true; }
};

struct WheelEvent {
    Vec2 location;
    /// Positive when the wheel is rolled away from the user.
    float notches = 0;
};

}  // namespace engine
