#pragma once

#include <vector>

#include "engine/ui/Pins.h"
#include "engine/ui/Timeline.h"

namespace engine {

/// What every node of a layout has besides being a node: pins, loops and a way to be cloned.
class LayoutPart {
public:
    virtual ~LayoutPart() = default;

    /// A copy without children, handlers or actions.
    virtual Node* copyAlone() const = 0;

    Pins pins;
    std::vector<Track> tracks;
};

}  // namespace engine
