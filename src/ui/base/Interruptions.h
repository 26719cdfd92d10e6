#pragma once

// Stopping and resuming the game and its music.

namespace quav::GameUtils {

void pauseGame();
void resumeGame();
/// Turns the music back on if it was switched off only because something else was playing.
void checkToRestoreSoundBackground();
/// Shakes the device if the user allows it.
void vibration();

}  // namespace quav::GameUtils
