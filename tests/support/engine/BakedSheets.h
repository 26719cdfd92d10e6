#pragma once

namespace engine::testing {

/// Puts the frames of every baked sheet in the cache, for what shows art without starting the game.
void loadBakedSheets();

}  // namespace engine::testing
