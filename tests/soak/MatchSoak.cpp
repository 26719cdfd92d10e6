/*
 * Turns a factory for some MatchSoak into a subcommand. Parsing fills the shared Options; the
 * callback then builds the soak from the seed, plays the matches in order and prints the tally,
 * the speed and the digest. A standard exception from a match ends the run as a Fault that names
 * the seed and the match, counted from 1.
 */
#include "soak/MatchSoak.h"

#include <chrono>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "soak/Soak.h"

namespace quav::soak {
namespace {

struct Options {
    int matches = 1000;
    unsigned seed = 1;
    bool expectAll = false;
};

void run(MatchSoak& soak, const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    for (int match = 1; match <= options.matches; ++match) {
        try {
            soak.playMatch();
        } catch (const std::exception& error) {
            throw Fault(fmt::format("seed {}, match {}: {}", options.seed, match, error.what()));
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    // The tally comes first: with --expect-all a gap throws here, before the line that reports 0
    // faults.
    printTally(soak.tally(), options.expectAll, options.seed);
    fmt::print("{:.0f} matches a second\n", options.matches / elapsed.count());
    fmt::print("{} matches, 0 faults, digest {:016x}\n", options.matches, soak.digest());
}

}  // namespace

void addMatchCommand(CLI::App& app, const std::string& name, const std::string& description,
                     const std::function<std::unique_ptr<MatchSoak>(unsigned seed)>& makeSoak) {
    // Parsing happens after this function has returned. The options refer to these fields, and the
    // callback's copy of the pointer keeps them alive.
    const auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("--matches", options->matches, "How many")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command->add_option("--seed", options->seed, "The same seed gives the same digest")
        ->capture_default_str();
    command->add_flag("--expect-all", options->expectAll, "Fail unless everything in the tally comes up");
    command->callback([options, makeSoak] { run(*makeSoak(options->seed), *options); });
}

}  // namespace quav::soak
