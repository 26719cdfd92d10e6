#pragma once

#include <string_view>

#include "engine/base/Color.h"

// The developer's log. It is switched off: nothing is ever written.

namespace quav::GameUtils {

inline void log(std::string_view /*text*/, engine::Color /*color*/ = {}) {}
inline void clearLog() {}

}  // namespace quav::GameUtils
