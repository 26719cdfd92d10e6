#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Sprite;
}

namespace quav {

/// In the order of the list; analytics reports the number.
enum class GameStatus { NotInstalled, ComingSoon, Installed, ThisApp };

/// One promoted game.
struct GameCenterData {
    std::string name;
    std::string packageId;
    /// An address or a sprite frame's name.
    std::string icon;
    int versionCode = 0;
    double price = 0;
    std::int64_t releaseTime = 0;
    /// Also offered on a button of the lobby.
    bool highlight = false;
    std::string link;
    GameStatus status = GameStatus::NotInstalled;
};

/// Stands in for a game's picture that is missing or still on its way.
inline constexpr const char* kGamePlaceholder = "ui/ImageGameIcon/ic_default.png";

/// Shows the game's icon, or else the placeholder, at that size. False if there is nothing to show.
bool showGameIcon(engine::Sprite* sprite, const GameCenterData& game, engine::Size size);
/// Opens the game's link if it has one and is not installed; otherwise its page in the store.
void openGameInStore(const GameCenterData& game);

}  // namespace quav
