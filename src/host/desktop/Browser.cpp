/*
 * Hands a link to the desktop's opener and watches how that ends. openInBrowser turns the link
 * into a target, starts xdg-open on it as a separate process, and leaves a node on the stage's
 * overlay that polls the process without blocking the game. A refused link or a failed start calls
 * onFailure at once; a bad exit status calls it from a later poll.
 */
#include "host/desktop/Browser.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <optional>

#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bridge/CallToOtherLanguage.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"

namespace quav {
namespace {

constexpr const char* kPrivacyPage = "data/privacy.html";
constexpr float kPollSeconds = 0.25f;

bool isWebAddress(const std::string& link) {
    const auto continues = [&](std::string_view scheme) {
        return link.size() > scheme.size() && strncasecmp(link.c_str(), scheme.data(), scheme.size()) == 0;
    };
    // Some openers split their argument at blanks.
    const auto separates = [](unsigned char c) { return c == ' ' || std::iscntrl(c); };
    return (continues("http://") || continues("https://")) && std::ranges::none_of(link, separates);
}

std::optional<std::string> targetOf(const std::string& link) {
    // Compared before the address check, which would refuse anything that is not http or https.
    if (link == kPrivacyPageLink) {
        return engine::files().locate(kPrivacyPage);
    }
    return isWebAddress(link) ? std::optional(link) : std::nullopt;
}

// In a session of its own, so that the browser outlives the game's terminal, and with none of the signals
// that the game holds back or ignores.
std::optional<pid_t> startOpener(std::string target) {
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    // A new program inherits ignored signals as ignored, so an empty mask alone would not be
    // enough.
    posix_spawnattr_setsigdefault(&attributes, &all);
    // The mask, the default signals and the new session take effect only through these flags.
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // Keeps the opener from reading the terminal's input; its output still goes where the game's
    // does.
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    char program[] = "xdg-open";
    char* const arguments[] = {program, target.data(), nullptr};
    pid_t process = 0;
    // Looks the program up in PATH and returns the error number itself instead of setting errno.
    const int error = posix_spawnp(&process, program, &streams, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&streams);
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? std::optional(process) : std::nullopt;
}

// The opener may run for as long as the browser does, so it is never waited for.
void watchOpener(pid_t process, std::function<void()> onFailure) {
    engine::Node* watcher = engine::create<engine::Node>();
    engine::stage().overlay().addChild(watcher);
    watcher->scheduleEvery("poll", kPollSeconds, [watcher, process, onFailure = std::move(onFailure)] {
        int status = 0;
        // Zero means still running. Once the process has ended, this call also reaps it, so no
        // zombie is left. If the call fails, status keeps its 0 and no failure is reported.
        if (waitpid(process, &status, WNOHANG) == 0) {
            return;
        }
        // Nonzero for a failing exit code as well as for a death by signal.
        if (status != 0) {
            onFailure();
        }
        // Comes last, since removing the node may destroy this closure and what it captured.
        watcher->removeFromParent();
    });
}

}  // namespace

void openInBrowser(const std::string& link, std::function<void()> onFailure) {
    const auto target = targetOf(link);
    // A refused link and a failed start both end up empty here, and onFailure has not been moved
    // from in that case.
    if (const auto process = target ? startOpener(*target) : std::nullopt) {
        watchOpener(*process, std::move(onFailure));
    } else {
        onFailure();
    }
}

}  // namespace quav
