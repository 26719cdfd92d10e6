/*
 * Carries tasks from posting threads to the engine thread through one state behind a mutex.
 * Posting appends and wakes; the engine swaps the whole list out.
 */
#include "engine/base/TaskQueue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Tasks = std::vector<std::function<void()>>;

struct Shared {
    std::mutex mutex;
    Tasks tasks;
    std::function<void()> wake;
    bool accepting = false;
};

Shared& shared() {
    // Never destroyed: a foreign thread may still post while the process exits.
    static auto* state = new Shared;
    return *state;
}

Tasks takeTasks(bool keepAccepting) {
    const std::lock_guard lock(shared().mutex);
    shared().accepting = keepAccepting;
    // The caller gets the list after the lock is released, so tasks, and the destructors of what
    // they hold, may post without deadlock.
    return std::exchange(shared().tasks, {});
}

}  // namespace

void runOnEngineThread(std::function<void()> task) {
    const std::lock_guard lock(shared().mutex);
    if (shared().accepting) {
        shared().tasks.push_back(std::move(task));
        if (shared().wake) {
            // Called with the mutex held, so a wake that posted would lock it twice.
            shared().wake();
        }
    }
}

TaskQueue::TaskQueue(std::function<void()> wake) {
    takeTasks(true);
    const std::lock_guard lock(shared().mutex);
    shared().wake = std::move(wake);
}

TaskQueue::~TaskQueue() {
    // Stops accepting before the wake function goes.
    takeTasks(false);
    const std::lock_guard lock(shared().mutex);
    shared().wake = nullptr;
}

void TaskQueue::clear() {
    takeTasks(true);
}

bool TaskQueue::runPosted() {
    const Tasks tasks = takeTasks(true);
    for (const auto& task : tasks) {
        task();
    }
    return !tasks.empty();
}

}  // namespace engine
