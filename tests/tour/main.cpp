// quav_tour goes through the whole game in a window, and prints what its frames cost and how much memory it
// takes. docs/performance.md has the figures.

#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "tour/Tour.h"

int main(int argc, char** argv) {
    int matches = 4;
    int drawEvery = 1;
    std::optional<double> limit;
    CLI::App app("Goes through the whole game in a window, and prints what it costs");
    app.add_option("--matches", matches, "How many")->check(CLI::NonNegativeNumber)->capture_default_str();
    app.add_option("--draw-every", drawEvery, "Draw only one frame in this many")->check(CLI::PositiveNumber);
    app.add_option("--limit", limit, "Fail if the peak reaches this many MiB");
    CLI11_PARSE(app, argc, argv);

    try {
        quav::tour::Tour tour(drawEvery);
        tour.seeTheLobby();
        tour.play(matches);
        if (limit && quav::tour::Gauge::peakMemory() >= *limit) {
            throw std::runtime_error(fmt::format("the peak is over {} MiB", *limit));
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quav_tour: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
