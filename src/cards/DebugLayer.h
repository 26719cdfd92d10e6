#pragma once

#include "common/NodeSingleton.h"
#include "engine/scene/Layer.h"

namespace quav {

/// The developers' log view. No screen opens it.
class DebugLayer : public engine::Layer, public NodeSingleton<DebugLayer> {};

}  // namespace quav
