/*
 * Stores parts of a layout in maps that the caller owns. Templates keep one widget for each name,
 * while positions gather a list for each name.
 */
#include "ui/base/LayoutHelpers.h"

namespace quav::GameUtils {

void setLayoutTemplate(LayoutTemplates& templates, const std::string& name, engine::Node* parent) {
    auto* widget = dynamic_cast<engine::Widget*>(parent->childByName(name));
    // Stored before it is removed, so the handle already refers to the widget when its parent lets
    // go.
    templates[name] = widget;
    if (widget) {
        widget->removeFromParent();
    }
}

engine::Widget* getLayoutTemplate(const LayoutTemplates& templates, const std::string& name) {
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : found->second.get();
}

void releaseTemplate(LayoutTemplates& templates) {
    templates.clear();
}

void setLayoutPosition(LayoutPositions& positions, const std::string& name, engine::Node* parent) {
    const engine::Node* marker = parent->childByName(name);
    // A missing marker still adds an entry, so the index of a position matches the order of the
    // calls.
    positions[name].push_back(marker ? marker->worldPosition() : engine::Vec2{});
}

const std::vector<engine::Vec2>& getLayoutPosition(const LayoutPositions& positions,
                                                   const std::string& name) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<engine::Vec2> kNone;
    const auto found = positions.find(name);
    return found == positions.end() ? kNone : found->second;
}

}  // namespace quav::GameUtils
