#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quav {

/// The command line of the desktop game.
struct Options {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string profile;
    std::optional<std::string> config;
    std::optional<std::uint32_t> seed;
    /// The answer to --help or --version, which is printed instead of playing.
    std::string answer;
};

/// Throws UsageError.
Options parseOptions(int argc, const char* const* argv);

}  // namespace quav
