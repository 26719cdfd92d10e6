/*
 * Registers the subcommands, of which exactly one must be given, and turns the outcome into an
 * exit status. The chosen callback runs inside parse, so a Fault from a soak surfaces there.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "soak/Soak.h"

int main(int argc, char** argv) {
    CLI::App app("Plays Quav without a window, and stops at the first fault.");
    app.require_subcommand(1);
    quav::soak::addKillsCommand(app);
    quav::soak::addServerCommand(app);
    quav::soak::addTableCommand(app);
    quav::soak::addMonkeyCommand(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const quav::soak::Fault& fault) {
        fmt::print(stderr, "FAULT: {}\n", fault.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
