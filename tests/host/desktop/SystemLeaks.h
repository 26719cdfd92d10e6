#pragma once

namespace quav {

/// For the environment of a program that opens an X11 window: what the system's libraries keep is no leak.
inline constexpr const char* kIgnoreSystemLeaks =
    "LSAN_OPTIONS=print_suppressions=0:suppressions=" QUAV_SOURCE_FOLDER
    "/tests/host/desktop/system-leaks.txt";

}  // namespace quav
