/*
 * Runs the bake from the command line: plans the jobs, runs them against a cache and a manifest,
 * drops what no job uses, and reports the errors. One Errors object is shared by the planning, the
 * baking and `main`, and its lines decide both the clean-up and the exit code.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "bake/Baker.h"
#include "bake/Steps.h"

namespace bake {
namespace {

struct Folders {
    Path sources;
    Path baked;
    Path work;
    Path code;
};

// Follows `needs` to any depth, so the result of a job that merely feeds another is also kept by
// the clean-up.
std::set<std::string> keysOf(const std::vector<Job>& jobs) {
    std::set<std::string> keys;
    for (const Job& job : jobs) {
        keys.insert(job.inputs.hex());
        keys.merge(keysOf(job.needs));
    }
    return keys;
}

void bakeAll(const Folders& folders, Errors& errors) {
    Plan plan(folders.sources, errors);
    planAll(plan, folders.code);

    const char* sharedCache = std::getenv("QUAV_BAKE_CACHE");
    // A variable that is set but empty counts as unset, and the cache in the work folder is used.
    const bool cacheIsShared = sharedCache != nullptr && *sharedCache != '\0';
    const Cache cache(cacheIsShared ? sharedCache : folders.work / "cache");
    Manifest manifest(folders.baked, folders.work / "manifest");
    Baker baker(cache, manifest, errors);
    baker.run(plan.jobs());

    // After an error the plan is incomplete, so it cannot tell what is stale.
    if (errors.lines().empty()) {
        const auto keys = keysOf(plan.jobs());
        manifest.keepOnly(keys);
        // A shared cache may hold results for other plans, which these keys do not cover, so it is
        // left alone.
        if (!cacheIsShared) {
            cache.keepOnly(keys);
        }
    }
    // Saved after errors as well, though then without dropping anything.
    manifest.save();
    if (baker.bakedCount() > 0) {
        fmt::print("Baked {}\n", baker.bakedCount());
    }
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    if (argc != 5 || !std::filesystem::is_directory(argv[1])) {
        fmt::print(stderr, "usage: quav_bake SOURCES BAKED WORK CODE (four folders; see docs/assets.md)\n");
        return EXIT_FAILURE;
    }
    // The arguments fill the fields in the order in which Folders declares them.
    const bake::Folders folders{argv[1], argv[2], argv[3], argv[4]};
    bake::Errors errors;
    errors.attempt(folders.baked, [&] { bake::bakeAll(folders, errors); });
    for (const std::string& line : errors.lines()) {
        fmt::print(stderr, "{}\n", line);
    }
    return errors.lines().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
