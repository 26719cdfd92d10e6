#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

// Keeping parts of a loaded layout by name: widgets to clone, and the places of markers.

namespace quav {

using LayoutTemplates = std::map<std::string, engine::Handle<engine::Widget>>;
using LayoutPositions = std::map<std::string, std::vector<engine::Vec2>>;

namespace GameUtils {

/// Takes the child of that name out of `parent` and stores it; stores null if there is none.
void setLayoutTemplate(LayoutTemplates& templates, const std::string& name, engine::Node* parent);
engine::Widget* getLayoutTemplate(const LayoutTemplates& templates, const std::string& name);
void releaseTemplate(LayoutTemplates& templates);

/// Appends the world position of the child of that name, or the origin if there is none.
void setLayoutPosition(LayoutPositions& positions, const std::string& name, engine::Node* parent);
const std::vector<engine::Vec2>& getLayoutPosition(const LayoutPositions& positions, const std::string& name);

}  // namespace GameUtils
}  // namespace quav
