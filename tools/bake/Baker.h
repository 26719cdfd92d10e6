#pragma once

#include <atomic>
#include <optional>
#include <vector>

#include "bake/Cache.h"
#include "bake/Manifest.h"
#include "bake/Plan.h"

namespace bake {

/// Does, on all cores, those jobs of a plan whose files are not in place yet.
class Baker {
public:
    Baker(const Cache& cache, Manifest& manifest, Errors& errors)
        : _cache(cache), _manifest(manifest), _errors(errors) {}

    void run(const std::vector<Job>& jobs);

    /// How many jobs were really done, rather than found in place or in the cache.
    int bakedCount() const { return _bakedCount; }

private:
    struct Task {
        const Job* job;
        std::vector<Task> needs = {};
        std::optional<Files> result = {};
    };

    void obtain(Task& task);
    void deliver(Task& task);

    const Cache& _cache;
    Manifest& _manifest;
    Errors& _errors;
    std::atomic<int> _bakedCount = 0;
};

}  // namespace bake
