#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

/// What actions, timers and updates have in common: they belong to a node that they do not keep alive.
struct Job {
    Node* target = nullptr;
    bool cancelled = false;
};

/// Jobs in running order, which any of them may add to or cancel while the list is being walked.
template <class T>
class JobList {
public:
    T& add(std::unique_ptr<T> job) { return *_jobs.emplace_back(std::move(job)); }

    template <class Matches>
    T* find(const Node& target, Matches matches) const {
        const auto found = std::ranges::find_if(_jobs, [&](const auto& job) {
            return job->target == &target && !job->cancelled && matches(*job);
        });
        return found == _jobs.end() ? nullptr : found->get();
    }

    template <class Matches>
    bool any(Matches matches) const {
        return std::ranges::any_of(_jobs, [&](const auto& job) { return !job->cancelled && matches(*job); });
    }

    template <class Visit>
    void forEach(Visit visit) {
        for (const auto& job : _jobs) {
            visit(*job);
        }
    }

    template <class Visit>
    void forEach(Visit visit) const {
        for (const auto& job : _jobs) {
            visit(std::as_const(*job));
        }
    }

    /// Runs the jobs of active nodes; those added meanwhile wait for the next walk.
    template <class Run>
    void runActive(Run run) {
        for (std::size_t index = 0, count = _jobs.size(); index < count; ++index) {
            T& job = *_jobs[index];
            if (!job.cancelled && job.target->isActive()) {
                const Handle<Node> target = job.target;
                run(job);
            }
        }
        sweep();
    }

    template <class Less>
    void sort(Less less) {
        const auto lessJob = [&](const auto& a, const auto& b) { return less(*a, *b); };
        if (!std::ranges::is_sorted(_jobs, lessJob)) {
            std::ranges::stable_sort(_jobs, lessJob);
        }
    }

    void clear() { std::exchange(_jobs, {}); }

private:
    void sweep() {
        // Destroying a job may destroy nodes, which cancel their own jobs: the list must be whole by then.
        std::vector<std::unique_ptr<T>> done;
        for (auto& job : _jobs) {
            if (job->cancelled) {
                done.push_back(std::move(job));
            }
        }
        std::erase(_jobs, nullptr);
    }

    std::vector<std::unique_ptr<T>> _jobs;
};

}  // namespace engine
