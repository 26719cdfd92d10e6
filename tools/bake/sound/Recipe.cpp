/*
 * Turns a .sox file into a Recipe: readLines splits the text into commands, readRecipe replaces
 * each "use" with the lines of the part it names, and addLine files each command under the runs or
 * the level. Every command from readLines has at least one word, which the others rely on when
 * they look at line[0].
 */
#include "bake/sound/Recipe.h"

#include <charconv>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

// The words of each line that has any, without comments. An indented line continues the one before.
std::vector<Command> readLines(const Path& source) {
    std::vector<Command> lines;
    std::istringstream text(readFile(source));
    for (std::string line; std::getline(text, line);) {
        std::istringstream stream(line.substr(0, line.find('#')));
        const Command words{std::istream_iterator<std::string>(stream), {}};
        // The lines "sox a # note" and "  b" give one command: sox, a, b. Blank and comment lines
        // in between do not break the continuation. An indented line with no command before it
        // starts one of its own.
        if (line.starts_with(' ') && !lines.empty()) {
            lines.back().insert(lines.back().end(), words.begin(), words.end());
        } else if (!words.empty()) {
            lines.push_back(words);
        }
    }
    return lines;
}

double decibels(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    // The whole word must be read, so "3dB" is refused, and so is "+3", as from_chars takes no
    // plus sign.
    if (std::from_chars(word.data(), end, value).ptr != end) {
        throw std::runtime_error("the level \"" + word + "\" is not a number");
    }
    return value;
}

void addLine(Recipe& recipe, const Command& line) {
    if (line[0] == "sox") {
        // The word "sox" is dropped because runSox puts it back in front of its own options.
        recipe.runs.emplace_back(line.begin() + 1, line.end());
    } else if (line[0] == "level" && line.size() == 2) {
        // A later level replaces an earlier one, so a recipe can override the level of a part it
        // used above.
        recipe.level = decibels(line[1]);
    } else {
        throw std::runtime_error("cannot understand the line that starts with \"" + line[0] + "\"");
    }
}

}  // namespace

Recipe readRecipe(const Path& source, const Path& parts) {
    Recipe recipe;
    for (const Command& line : readLines(source)) {
        // A part is not searched for further parts: a "use" inside one reaches addLine, which
        // throws.
        const bool usesPart = line[0] == "use" && line.size() == 2;
        for (const Command& step :
             usesPart ? readLines(parts / (line[1] + ".sox")) : std::vector<Command>{line}) {
            addLine(recipe, step);
        }
    }
    return recipe;
}

}  // namespace bake
