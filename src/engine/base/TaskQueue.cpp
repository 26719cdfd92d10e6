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
    return std::exchange(shared().tasks, {});
}

}  // namespace

void runOnEngineThread(std::function<void()> task) {
    const std::lock_guard lock(shared().mutex);
    if (shared().accepting) {
        shared().tasks.push_back(std::move(task));
    }
}

TaskQueue::TaskQueue() {
    takeTasks(true);
}

TaskQueue::~TaskQueue() {
    takeTasks(false);
}

void TaskQueue::clear() {
    takeTasks(true);
}

void TaskQueue::runPosted() {
    for (const auto& task : takeTasks(true)) {
        task();
    }
}

}  // namespace engine
