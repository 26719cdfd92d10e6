#pragma once

#include "bake/sound/Recipe.h"

namespace bake {

inline constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// Plays the ABC `score` unless it is empty, follows the recipe, and returns the result as an MP3 file that
/// starts at once and has the recipe's loudness. The same sources give the same bytes. Throws on a fault.
std::string produceSound(const Recipe& recipe, const std::string& score);

}  // namespace bake
