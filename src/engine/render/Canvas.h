#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// What nodes draw into.
class Canvas {
public:
    void fill(const Rect&, const DrawState&) {}
};

}  // namespace engine
