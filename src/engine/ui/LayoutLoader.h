#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

namespace engine {

struct LayoutData;

/// Builds a layout file's tree, laid out for the screen; its top node covers the screen from the origin.
/// A missing or broken file is reported as a missing asset and gives an empty top node.
Widget* loadLayout(const std::string& file);

/// One child of the file's top node, detached; never null.
Widget* loadLayoutNode(const std::string& file, std::string_view name = "Root");

Widget* buildLayout(const LayoutData& top);

}  // namespace engine
