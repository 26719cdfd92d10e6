#pragma once

#include <vector>

#include "hostile/tour/Entry.h"

namespace quav::hostile {

/// Sound values for all that the game reads from outside: every feature switched on, the bundled data files
/// as remote texts, and the profile of a rich player who was last here some days ago.
/// The first call plays a game, so no other may be running then.
const std::vector<Entry>& sample();

}  // namespace quav::hostile
