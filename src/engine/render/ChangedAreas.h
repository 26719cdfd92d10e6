#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// A few boxes outside which two frames of the same size look the same.
std::vector<Scissor> changedAreas(const DrawList& before, const DrawList& after);

}  // namespace engine
