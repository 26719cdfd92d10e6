#pragma once

namespace quav {

/// Both come from the project's version in the top CMakeLists.txt.
inline constexpr const char* kVersionName = QUAV_VERSION_NAME;
inline constexpr int kVersionCode = QUAV_VERSION_CODE;

}  // namespace quav
