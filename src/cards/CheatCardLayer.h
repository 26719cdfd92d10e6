#pragma once

#include "common/NodeSingleton.h"
#include "engine/scene/Layer.h"

namespace quav {

/// The developers' layer for forcing cards. No screen opens it.
class CheatCardLayer : public engine::Layer, public NodeSingleton<CheatCardLayer> {};

}  // namespace quav
