/*
 * Turns the command line into an Options value or throws UsageError. CLI11 splits the arguments
 * and hands the text of each option that takes a value to a small reader, which checks it and
 * stores it. A request for help or the version ends the parsing and leaves its text in answer. The
 * default save folder is worked out last, and only if it is needed.
 */
#include "host/desktop/Options.h"

#include <charconv>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/desktop/UsageError.h"
#include "host/desktop/Version.h"

namespace quav {
namespace {

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 240;
constexpr int kMaxSide = 8192;

// Only when the whole text is a number that fits.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // A number followed by anything else is refused: for "12a" the parsing stops at the a, before
    // end. An empty text comes back as an error.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

void readSize(std::string_view text, Options& options) {
    // Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2"
    // as the height and fails. Without an x there is no height at all.
    const size_t cross = text.find('x');
    const auto width = parseNumber<int>(text.substr(0, cross));
    const auto height = cross == text.npos ? std::nullopt : parseNumber<int>(text.substr(cross + 1));
    if (!width || !height) {
        throw UsageError(fmt::format("--size: '{}' is not a width and a height such as 1280x720", text));
    }
    // The limits themselves are allowed: 320x240 passes and 319x240 does not.
    if (*width < kMinWidth || *height < kMinHeight || *width > kMaxSide || *height > kMaxSide) {
        throw UsageError(fmt::format("--size: {} is not between {}x{} and {}x{}", text, kMinWidth, kMinHeight,
                                     kMaxSide, kMaxSide));
    }
    if (*width < *height) {
        throw UsageError(fmt::format("--size: {} is higher than it is wide", text));
    }
    options.width = *width;
    options.height = *height;
}

void readSeed(const std::string& text, Options& options) {
    // An unsigned type takes no minus sign, so the text -1 fails, and so does 4294967296, which is
    // one too large.
    options.seed = parseNumber<std::uint32_t>(text);
    if (!options.seed) {
        throw UsageError(fmt::format("--seed: '{}' is not a whole number from 0 to {}", text, UINT32_MAX));
    }
}

void readProfile(const std::string& folder, Options& options) {
    // An empty profile means that the option was not given, so without this check an empty name
    // would silently select the default folder.
    if (folder.empty()) {
        throw UsageError("--profile: the folder's name is empty");
    }
    options.profile = folder;
}

std::string defaultProfile() {
    // The XDG rules say to ignore a relative folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return std::string(data) + "/quav";
    }
    // An empty HOME counts as unset, or the path would become /.local/share/quav at the root.
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        return std::string(home) + "/.local/share/quav";
    }
    throw UsageError("--profile: needed, because neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace

Options parseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Quav, a Vietnamese rummy game against computer players.", "quav");
    const auto addOption = [&](const char* name, const char* value, const char* help, auto read) {
        parser
            .add_option_function<std::string>(
                name, [&options, read](const std::string& text) { read(text, options); }, help)
            ->type_name(value);
    };
    addOption("--size", "WxH", "Size of the window (default 1280x720)", readSize);
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    addOption("--profile", "DIR", "Where the game is saved (default: quav in the XDG data folder)",
              readProfile);
    addOption("--config", "FILE", "A JSON object of configuration keys and their values",
              [](const std::string& file, Options& target) { target.config = file; });
    addOption("--seed", "N", "Seed of the random numbers, to repeat a game", readSeed);
    parser.set_version_flag("--version", std::string("Quav ") + kVersionName, "Print the version and exit");

    try {
        // CLI11 reports help and version as exceptions that derive from ParseError, so their
        // handlers have to stand before the general one.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        options.answer = parser.help();
    } catch (const CLI::CallForVersion& version) {
        options.answer = std::string(version.what()) + "\n";
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    // Done after the parsing because defaultProfile throws when neither variable is set, and that
    // must not get in the way of --help, --version or a given --profile.
    if (options.answer.empty() && options.profile.empty()) {
        options.profile = defaultProfile();
    }
    return options;
}

}  // namespace quav
