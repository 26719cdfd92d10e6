#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Insets.h"

namespace engine {

class Node;

/// One coordinate or side of a node, as a fraction of its parent's plus an offset.
class Pin {
public:
    Pin() = default;
    Pin(float fraction, float offset) : _fraction(fraction), _offset(offset), _isSet(true) {}

    bool isSet() const { return _isSet; }
    /// The pinned value, or `current` if there is no pin or code has changed the value since it was pinned.
    /// A limit of 0 is none.
    float resolve(float current, float start, float extent, float limit = 0);
    void forget() { _last.reset(); }

private:
    float _fraction = 0;
    float _offset = 0;
    bool _isSet = false;
    std::optional<float> _last;
};

/// How a node's place and size follow its parent's size.
struct Pins {
    Pin x;
    Pin y;
    Pin width;
    Pin height;
    /// A side of 0 is no limit.
    Size maxSize;
    /// Narrow the space in which the node is placed.
    Insets margins;
    Size lastParentSize;

    void apply(Node& node, Size parentSize);
    /// Places the node in the same parent again, overruling what code has set since.
    void reapply(Node& node);
};

}  // namespace engine
