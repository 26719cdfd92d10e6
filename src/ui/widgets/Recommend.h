#pragma once

// The ways in which a player recommends the game.

namespace quav {

/// Hands the host an invitation to pass on, unless the configuration leaves sharing blank.
void shareGame();
/// Opens the game's page in the store.
void rateGame();

}  // namespace quav
