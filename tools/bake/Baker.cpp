/*
 * Brings the manifest up to date with a list of jobs, baking only what neither it nor the cache
 * holds. Files that a missing job needs are obtained first, in parallel, and the jobs themselves
 * follow. A failure is noted against its source, and the other jobs go on.
 */
#include "bake/Baker.h"

#include <algorithm>
#include <thread>

namespace bake {
namespace {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // hardware_concurrency may return 0, which would leave the work without a thread.
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::atomic<std::size_t> next = 0;
    // The threads join when this vector is destroyed, so the function returns only after the work
    // is done.
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(count, cores)) {
        workers.emplace_back([&] {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
}

}  // namespace

void Baker::run(const std::vector<Job>& jobs) {
    std::vector<Task> tasks;
    for (const Job& job : jobs) {
        if (!_manifest.holds(job.inputs.hex())) {
            tasks.push_back({.job = &job, .result = _cache.find(job.inputs.hex())});
        }
    }

    std::vector<Task*> needs;
    for (Task& task : tasks) {
        if (task.result) {
            continue;
        }
        // Pointers to these elements are kept in needs; without the reserve, a growing vector
        // would move them.
        task.needs.reserve(task.job->needs.size());
        for (const Job& need : task.job->needs) {
            needs.push_back(&task.needs.emplace_back(Task{.job = &need}));
        }
    }

    // Has to finish before the next line, whose tasks read these results.
    inParallel(needs.size(), [&](std::size_t index) { obtain(*needs[index]); });
    inParallel(tasks.size(), [&](std::size_t index) { deliver(tasks[index]); });
}

// Leaves the task without a result when it, or something that it needs, has failed.
void Baker::obtain(Task& task) {
    Files ingredients;
    for (Task& need : task.needs) {
        if (!need.result) {
            return;
        }
        ingredients.merge(*need.result);
    }
    const Job& job = *task.job;
    _errors.attempt(job.source, [&] {
        // Another task with the same inputs may have stored its result since the first look.
        task.result = _cache.find(job.inputs.hex());
        if (!task.result) {
            task.result = job.make(ingredients);
            _cache.store(job.inputs.hex(), *task.result);
            ++_bakedCount;
        }
    });
}

void Baker::deliver(Task& task) {
    if (!task.result) {
        obtain(task);
    }
    if (task.result) {
        _errors.attempt(task.job->source, [&] { _manifest.write(task.job->inputs.hex(), *task.result); });
    }
}

}  // namespace bake
