#include "engine/ui/Lookup.h"

#include <fmt/core.h>

#include "engine/base/MissingAssets.h"

namespace engine {

Node& reportMissingNode(Node& root, std::string_view name) {
    static constexpr const char* kHolderName = "(stand-ins)";
    reportMissingAsset(fmt::format("node \"{}\" of the right type under \"{}\"", name, root.name()));
    Node* holder = root.childByName(kHolderName);
    if (!holder) {
        holder = create<Node>();
        holder->setName(kHolderName);
        holder->setVisible(false);
        root.addChild(holder);
    }
    return *holder;
}

}  // namespace engine
