// Writes pictures of the game's screens through the real renderer, without a display.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>
#include <fnmatch.h>

#include "engine/storage/Files.h"
#include "gallery/Picture.h"

namespace gallery {
namespace {

using Patterns = std::vector<std::string>;

// A picture that is taken once goes by any pattern that fits the ending of a take, such as "*-16x9".
bool matches(const std::string& pattern, const Picture& picture, const Take& take) {
    // fnmatch returns 0 for a match. The pattern "table" fits the bare name and so picks all six
    // takes; "table-en-16x9" fits only the name with that suffix.
    const auto fits = [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; };
    return fits(picture.name) || fits(picture.name + take.suffix) ||
           (take.suffix.empty() && pattern.starts_with("*-"));
}

// One fitting take of one picture is enough. Anything else throws, so a misspelt name ends the run
// instead of quietly writing nothing.
void requireKnown(const std::string& pattern) {
    for (const Picture* picture : Picture::all()) {
        if (std::ranges::any_of(picture->takes,
                                [&](const Take& take) { return matches(pattern, *picture, take); })) {
            return;
        }
    }
    throw std::runtime_error("no picture is called " + pattern);
}

void shoot(const std::string& folder, const Patterns& patterns) {
    // Checked before the folder is made, so an unknown name leaves nothing behind.
    std::ranges::for_each(patterns, requireKnown);
    if (!engine::createFolder(folder)) {
        throw std::runtime_error("cannot create " + folder);
    }
    for (const Picture* picture : Picture::all()) {
        for (const Take& take : picture->takes) {
            const auto wants = [&](const std::string& pattern) { return matches(pattern, *picture, take); };
            // Without patterns every take is wanted. A take that fits several patterns is still
            // shot once.
            if (patterns.empty() || std::ranges::any_of(patterns, wants)) {
                // Each take gets its own camera, and with it a window of the take's size that is
                // gone before the next one opens.
                Camera camera(folder + "/" + picture->name, take);
                picture->shoot(camera);
            }
        }
    }
}

void printUsage() {
    fmt::print(
        stderr,
        "usage: quav_gallery DIR [NAME...]\n"
        "A NAME is a picture, one take of it (lobby-en-16x9) or a pattern ('*-16x9'). The pictures:\n");
    for (const Picture* picture : Picture::all()) {
        fmt::print(stderr, "  {}\n", picture->name);
    }
}

}  // namespace
}  // namespace gallery

int main(int argc, char** argv) {
    // A leading dash cannot start a folder's name here, so "--help" prints the usage too, with the
    // status of a failure.
    if (argc < 2 || argv[1][0] == '-') {
        gallery::printUsage();
        return EXIT_FAILURE;
    }
    try {
        // With the folder as the only argument both pointers are equal, which gives no patterns
        // and so the whole gallery.
        gallery::shoot(argv[1], {argv + 2, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "quav_gallery: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
