// `quav_soak kills`: SIGKILL in the middle of a frame that writes to a real profile.
//
// Each run is first rehearsed on a copy of the profile, which shows what it holds before and after the fatal
// frame. The killed process must leave one or the other, and the next run starts on whatever it left.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "common/Calendar.h"
#include "soak/Soak.h"
#include "soak/kills/Career.h"
#include "soak/kills/Victim.h"

namespace quav::soak {
namespace {

using engine::testing::TemporaryFolder;
using Clock = std::chrono::steady_clock;

// By then most tables are bought and most gifts claimed.
constexpr int kKillsPerProfile = 12;
constexpr int kMostWritesPerRun = 12;
// Of the frame's length in the rehearsal, so that some kills fall just after it.
constexpr float kLatestKill = 1.25f;

struct Run {
    unsigned seed;
    std::int64_t time;
};

struct FatalFrame {
    // Frame 0 includes opening the profile.
    int number = 0;
    const char* deed = nullptr;
    Clock::duration length{};
    Holdings before;
    Holdings after;
};

// Opening the profile itself would tidy up after the kill, which is the next victim's job.
class ProfileCopy : public TemporaryFolder {
public:
    explicit ProfileCopy(const std::string& profile) { std::filesystem::copy(profile, path()); }
};

Holdings inspect(const std::string& profile, const Run& run) {
    const ProfileCopy copy(profile);
    return Career(copy.path(), run.seed, run.time).holdings();
}

// Finds the frame that follows that many others which changed the settings.
FatalFrame rehearse(const std::string& profile, const Run& run, int writes) {
    const ProfileCopy copy(profile);
    Clock::time_point start = Clock::now();
    Career career(copy.path(), run.seed, run.time);
    for (FatalFrame frame{.before = career.holdings(), .after = {}};; ++frame.number) {
        career.playFrame();
        frame.length = Clock::now() - start;
        if (career.settings() != frame.before.settings || frame.number == 0) {
            frame.deed = career.deed();
            frame.after = career.holdings();
            if (writes-- == 0) {
                return frame;
            }
            frame.before = frame.after;
        }
        start = Clock::now();
    }
}

// Whether the frame was over when the kill came.
bool playAndDie(const std::string& profile, const Run& run, int fatalFrame, std::chrono::nanoseconds fuse) {
    std::optional<Career> career;  // Outlives the function, so the victim never closes the profile.
    return runVictim([&] {
        for (int frame = 0; frame <= fatalFrame; ++frame) {
            if (frame == fatalFrame) {
                lightFuse(fuse);
            }
            if (!career) {
                career.emplace(profile, run.seed, run.time);
            }
            career->playFrame();
        }
    });
}

// The keys of the settings, and "gifts", in which the two differ.
std::string differences(const Holdings& found, const Holdings& expected) {
    std::string names = found.gifts == expected.gifts ? "" : " gifts";
    for (const auto& [key, value] : expected.settings) {
        if (const auto other = found.settings.find(key);
            other == found.settings.end() || other->second != value) {
            names += " " + key;
        }
    }
    return names;
}

// Returns what the kill interrupted, and how it came out.
std::string killOnce(const std::string& profile, const Run& run) {
    test::Dice dice(~run.seed);
    const FatalFrame frame = rehearse(profile, run, dice.below(kMostWritesPerRun));
    const auto fuse =
        std::chrono::duration_cast<std::chrono::nanoseconds>(frame.length * dice.between(0, kLatestKill));
    const bool wasOver = playAndDie(profile, run, frame.number, fuse);

    const Holdings found = inspect(profile, run);
    if (found == frame.after) {
        return fmt::format("{}: {}", frame.deed, wasOver ? "over" : "kept");
    }
    if (wasOver || found != frame.before) {
        throw Fault(fmt::format("a kill {} {} left undone:{}", wasOver ? "after" : "while", frame.deed,
                                differences(found, frame.after)));
    }
    return fmt::format("{}: undone", frame.deed);
}

struct Options {
    int kills = 1000;
    unsigned seed = 1;
};

void runKills(const Options& options) {
    std::mt19937 seeds(options.seed);
    std::map<std::string, int> tally;
    std::optional<TemporaryFolder> profile;
    for (int kill = 0; kill < options.kills; ++kill) {
        const int day = kill % kKillsPerProfile;
        if (day == 0) {
            profile.emplace();
        }
        const Run run{static_cast<unsigned>(seeds()), engine::testing::SteppedClock::kStart +
                                                          day * static_cast<std::int64_t>(kSecondsPerDay)};
        try {
            ++tally[killOnce(profile->path(), run)];
        } catch (const std::exception& error) {
            throw Fault(fmt::format("seed {}, kill {}: {}", options.seed, kill + 1, error.what()));
        }
    }
    for (const auto& [outcome, count] : tally) {
        fmt::print("{:<36}{:>8}\n", outcome, count);
    }
    fmt::print("{} kills, 0 faults\n", options.kills);
}

}  // namespace

void addKillsCommand(CLI::App& app) {
    const auto options = std::make_shared<Options>();
    CLI::App* command =
        app.add_subcommand("kills", "SIGKILL while buying, claiming and settling on a real profile");
    command->add_option("--kills", options->kills, "How many")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command->add_option("--seed", options->seed, "Fixes the deeds, but not the instants of the kills")
        ->capture_default_str();
    command->callback([options] { runKills(*options); });
}

}  // namespace quav::soak
