#pragma once

// Draws from the engine's shared generator, so that one seed decides a whole game.

namespace quav::GameUtils {

/// Both ends included; `low` when the range is empty.
int randomIntInRange(int low, int high);
/// From `low` up to but not including `high`.
double randomDoubleInRange(double low, double high);

}  // namespace quav::GameUtils
