/*
 * Runs the desktop game and turns its outcome into an exit code. After parsing the options, main
 * either prints the help or version text or plays. The game's objects are built in the order in
 * which they depend on each other and are torn down in reverse. Errors arrive as exceptions and
 * leave as one line on stderr.
 */
#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/storage/Files.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Options.h"
#include "host/desktop/StopSignals.h"
#include "host/desktop/Toast.h"
#include "host/desktop/UsageError.h"
#include "host/runtime/Runtime.h"

namespace quav {
namespace {

constexpr int kExitUsage = 2;

// One line, whatever the names in it hold.
void complain(std::string message) {
    // The parameter is unsigned because iscntrl is undefined for negative values, which the bytes
    // of UTF-8 letters have where char is signed.
    std::ranges::replace_if(
        message, [](unsigned char c) { return std::iscntrl(c); }, ' ');
    std::fprintf(stderr, "quav: %s\n", message.c_str());
}

Config loadConfig(const Options& options) {
    Config config;
    if (options.config) {
        for (const std::string& warning : config.load(*options.config)) {
            complain("warning: " + warning);
        }
    }
    return config;
}

void tellOfStorageFaults(engine::SqliteSettings& settings) {
    if (const auto& file = settings.damagedFile()) {
        complain("the saved game was damaged and is now " + *file + "; starting a new one");
        showToast(TextId::ProfileDamaged);
    }
    settings.onSaveFailure([](const std::string& reason) {
        complain("cannot save (" + reason + "); trying again");
        showToast(TextId::CannotSave);
    });
}

void play(const Options& options) {
    // Read before the runtime is built, so that an unusable --config file ends the program first.
    Config config = loadConfig(options);
    // A new thread inherits the signal mask of its creator, so this has to come before the runtime
    // and the signal thread.
    StopSignals::holdBack();
    // A write that fails is to say so, not to end the game.
    std::signal(SIGPIPE, SIG_IGN);
    // By default, a write beyond the limit on file size kills the process; with the signal ignored
    // it fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    Runtime runtime({.assetFolder = engine::Files::bundledAssetFolder(),
                     .profileFolder = options.profile,
                     .size = {options.width, options.height},
                     .fullscreen = options.fullscreen,
                     .seed = options.seed});
    engine::Window& window = runtime.window();
    // Declared after the runtime and so destroyed before it: the thread is joined while the window
    // it refers to still exists.
    const StopSignals signals([&window] { window.requestClose(); });
    tellOfStorageFaults(runtime.settings());
    DesktopHost host(std::move(config), std::bind_front(&engine::Window::copyToClipboard, &window));
    runtime.run(host);
}

}  // namespace
}  // namespace quav

int main(int argc, char** argv) {
    try {
        const quav::Options options = quav::parseOptions(argc, argv);
        if (options.answer.empty()) {
            quav::play(options);
        } else {
            std::fputs(options.answer.c_str(), stdout);
        }
        return EXIT_SUCCESS;
    } catch (const quav::UsageError& error) {
        quav::complain(error.what());
        return quav::kExitUsage;
    } catch (const std::exception& error) {
        quav::complain(error.what());
        return EXIT_FAILURE;
    }
}
