#pragma once

#include <functional>
#include <string>

#include "bake/layout/LayoutJson.h"
#include "engine/ui/LayoutData.h"

namespace bake::layout {

/// Whether the game will find an asset of that name.
using AssetExists = std::function<bool(const std::string&)>;

/// Checks an expanded tree against the properties that each type of node has, and compiles it.
engine::LayoutData compileTree(const Json& top, const AssetExists& exists);

}  // namespace bake::layout
