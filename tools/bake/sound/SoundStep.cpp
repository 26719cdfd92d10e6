/*
 * Plans one MP3 job for each sound recipe, together with the score beside it. The recipe and score
 * are read while planning, since they make up the job's fingerprint; the sound itself is produced
 * when the job's `make` is called.
 */
#include <fmt/format.h>

#include "bake/Steps.h"
#include "bake/sound/Studio.h"

namespace bake {
namespace {

// The score beside a recipe; empty when it has none.
std::string readScore(Path recipe) {
    // The path is taken by value because replace_extension changes it in place; the readFile that
    // follows already sees the .abc name.
    return std::filesystem::exists(recipe.replace_extension(".abc")) ? readFile(recipe) : "";
}

// Covers the recipe with its parts spelt out, so an edited part changes the key of each sound that
// uses it, while an edited comment changes none.
Fingerprint fingerprint(const Recipe& recipe, const std::string& score) {
    Fingerprint inputs;
    inputs.add(score).add(std::to_string(recipe.level));
    for (const Command& arguments : recipe.runs) {
        inputs.add(fmt::to_string(fmt::join(arguments, " ")));
    }
    return inputs;
}

}  // namespace

void planSounds(Plan& plan) {
    const Path parts = plan.sources() / "sound/parts";
    for (const Path& source : listFiles(plan.sources() / "sound", ".sox")) {
        if (source.parent_path() == parts) {
            continue;
        }
        plan.attempt(source, [&] {
            const std::string name = source.lexically_relative(plan.sources()).replace_extension(".mp3");
            const Recipe recipe = readRecipe(source, parts);
            const std::string score = readScore(source);
            plan.offer(name);
            // `make` captures copies, as it is called after these locals are gone.
            plan.add({.source = source, .inputs = fingerprint(recipe, score), .make = [=](const Files&) {
                          return Files{{name, produceSound(recipe, score)}};
                      }});
        });
    }
}

}  // namespace bake
