#pragma once

#include "bake/sound/Workshop.h"

namespace bake {

/// How one sound is made: a `.sox` file, with the parts that it uses spelt out.
struct Recipe {
    /// The arguments of each run of sox.
    std::vector<Command> runs;

    /// Decibels above the common loudness.
    double level = 0;
};

/// Throws on a line that makes no sense, or a part that is not in the folder `parts`.
Recipe readRecipe(const Path& source, const Path& parts);

}  // namespace bake
