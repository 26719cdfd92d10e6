#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace quav {

/// Runs a count-down's `tick` on `node`'s timer `key` just past each of the clock's seconds, where the
/// seconds left change, for as long as it returns true. Each tick sets the next, so one that comes early or
/// late puts the next back just past the second. The first comes after `firstDelay` seconds.
void tickOnTheSeconds(engine::Node& node, std::string_view key, std::function<bool()> tick,
                      double firstDelay);

/// The same, from just past the clock's next second.
void tickOnTheSeconds(engine::Node& node, std::string_view key, std::function<bool()> tick);

}  // namespace quav
