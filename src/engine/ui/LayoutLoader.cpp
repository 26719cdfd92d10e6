/*
 * Turns layout data into a node tree, working from the top down for sizes and from the bottom up
 * for arrangement. Each node is created and pinned against its parent's size before its children
 * are built, and a widget is laid out once all its children are in. Load failures are reported and
 * replaced by an empty panel, so callers go on with a usable tree.
 */
#include "engine/ui/LayoutLoader.h"

#include "engine/base/MissingAssets.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/Panel.h"

namespace engine {
namespace {

void addChildren(Node& parent, const LayoutData& data);

Node* buildNode(const LayoutData& data, Size parentSize) {
    Node* node = createLayoutNode(data);
    // Must come before the children, whose pins are measured against this node's size.
    dynamic_cast<LayoutPart&>(*node).pins.apply(*node, parentSize);
    addChildren(*node, data);
    return node;
}

void addChildren(Node& parent, const LayoutData& data) {
    auto* widget = dynamic_cast<Widget*>(&parent);
    // Children are added to the widget's content node, yet measured against the widget itself.
    for (const LayoutData& child : data.children) {
        (widget ? widget->content() : &parent)->addChild(buildNode(child, parent.size()));
    }
    if (widget) {
        widget->layOut();
        // Last, since a button restyles its children.
        const LayoutProperty* enabled = data.find("enabled");
        widget->setEnabled(!enabled || enabled->flag());
    }
}

}  // namespace

Widget* buildLayout(const LayoutData& top) {
    auto* widget = dynamic_cast<Widget*>(buildNode(top, stage().visibleSize()));
    // A sprite, for example, is a node but not a widget, so it cannot be the top.
    if (!widget) {
        reportMissingAsset("a widget as the top node of a layout");
        return create<Panel>();
    }
    widget->setAnchor({});
    widget->setPosition({});
    // The position pins go back to their default with the position; those for width and height
    // stay.
    widget->pins.x = widget->pins.y = Pin();
    return widget;
}

Widget* loadLayout(const std::string& file) {
    // An unreadable file yields no bytes and fails to decode, so it takes the same path as a
    // broken one.
    std::optional<LayoutData> data = LayoutData::decode(files().read(file).value_or(""));
    if (!data) {
        reportMissingAsset(file);
        data = LayoutData{"panel", {}, {}};
    }
    Widget* top = buildLayout(*data);
    top->setName(file);
    return top;
}

Widget* loadLayoutNode(const std::string& file, std::string_view name) {
    Widget* node = loadLayout(file)->child(name);
    node->removeFromParent();
    return node;
}

}  // namespace engine
