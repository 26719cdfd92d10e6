#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace quav::soak {

/// Something that would take a touch.
struct Target {
    /// The name of the widget, or "card".
    std::string name;
    engine::Rect box;
};

/// What a player has in front of them at one moment. Its pointers are good until the next frame.
struct Screen {
    static Screen look();

    /// "splash", "lobby" or "table".
    std::string scene;
    /// The popups, the help and the waiting overlay, topmost first.
    std::vector<const engine::Node*> covers;
    /// Those of the topmost cover, or else of the scene.
    std::vector<Target> targets;
    bool isFading = false;

    /// Nothing lies over the scene.
    bool isClear() const { return covers.empty() && !isFading; }
    bool isClearLobby() const { return isClear() && scene == "lobby"; }
    /// The class of the topmost cover, or else the scene.
    std::string front() const;
    /// Null if nothing of that name can be touched.
    const Target* find(std::string_view name) const;
};

/// Without its namespace.
std::string classNameOf(const engine::Node& node);

}  // namespace quav::soak
