#pragma once

#include "bake/Plan.h"

namespace bake {

void planArt(Plan& plan);
void planFonts(Plan& plan);
void planParticles(Plan& plan);
void planLayouts(Plan& plan);
void planData(Plan& plan);
void planSounds(Plan& plan);

/// Runs every step. `code` is the folder of the baker's own sources, with one folder for each step.
void planAll(Plan& plan, const Path& code);

}  // namespace bake
