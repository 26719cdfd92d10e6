// `quav_soak monkey`: random touches and mishaps over the whole game, on one new profile after another.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "common/Calendar.h"
#include "soak/Soak.h"
#include "soak/monkey/LeakWatch.h"
#include "soak/monkey/Logbook.h"
#include "soak/monkey/Monkey.h"

namespace quav::soak {
namespace {

// Checked between acts, so a profile may overshoot it, and the way home adds more.
constexpr long kTouchesPerProfile = 20'000;

struct Options {
    long touches = 100'000;
    unsigned seed = 1;
    double minutes = std::numeric_limits<double>::infinity();
    bool expectAll = false;
    bool trace = false;
};

class MonkeySoak {
public:
    explicit MonkeySoak(const Options& options) : _options(options), _log(options.trace) {}

    void run() {
        // Each next seed is the first number from a generator seeded with the current one, so a
        // run started from any printed seed goes on with the same chain of seeds.
        for (unsigned seed = _options.seed; !isOver(_touches); seed = std::mt19937(seed)()) {
            // Said beforehand, since a crash leaves no time for it.
            fmt::print("touch {}: a new profile, as from --seed {}\n", _touches, seed);
            std::fflush(stdout);
            liveOneProfile(seed);
            // The monkey and its game were destroyed when liveOneProfile returned; called any
            // earlier, this would measure a live game.
            _leaks.checkAfterTeardown();
        }
        printTally(_log.tally(), _options.expectAll, _options.seed);
        for (const auto& [what, growth] : _leaks.growth()) {
            fmt::print("{:<44}{:>+8}\n", "most growth: " + what, static_cast<long>(growth));
        }
        fmt::print("{:.0f} touches a second\n", static_cast<double>(_touches) / secondsRun());
        // Reached only without a Fault, which leaves run by throwing, hence the fixed 0.
        fmt::print("{} touches, 0 faults, digest {:016x}\n", _touches, _log.digest());
    }

private:
    void liveOneProfile(unsigned seed) {
        Monkey monkey(seed, _log, _leaks);
        try {
            while (monkey.touches() < kTouchesPerProfile && !isOver(_touches + monkey.touches())) {
                monkey.act();
            }
            monkey.goHome();
        } catch (const std::exception& error) {
            // Rethrown with the seed that replays the profile; the touch counts from the start of
            // this profile, not of the run.
            throw Fault(fmt::format("seed {}, touch {}: {}", seed, monkey.touches(), error.what()));
        }
        _touches += monkey.touches();
    }

    bool isOver(long touches) const {
        // With the default of infinite minutes the second test is never true. A finite limit
        // depends on the machine's speed, so the digest of such a run may differ from one time to
        // the next.
        return touches >= _options.touches || secondsRun() > _options.minutes * kSecondsPerMinute;
    }

    double secondsRun() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }

    const Options _options;
    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    Logbook _log;
    LeakWatch _leaks;
    long _touches = 0;
};

}  // namespace

void addMonkeyCommand(CLI::App& app) {
    // Shared, because the parser writes into the options after this function has returned; the
    // callback's copy of the pointer keeps them alive until then.
    const auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("monkey", "Random touches and mishaps over the whole game");
    command->add_option("--touches", options->touches, "How many, at least")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command->add_option("--seed", options->seed, "The same seed gives the same digest")
        ->capture_default_str();
    command->add_option("--minutes", options->minutes, "Stop after this long, even if touches are left")
        ->check(CLI::PositiveNumber);
    command->add_flag("--expect-all", options->expectAll, "Fail unless everything in the tally comes up");
    command->add_flag("--trace", options->trace, "Print every gesture, mishap and answer of the server");
    command->callback([options] { MonkeySoak(*options).run(); });
}

}  // namespace quav::soak
