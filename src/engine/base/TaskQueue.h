#pragma once

#include <functional>

namespace engine {

/// Runs the task on the engine thread, late in the next frame. Any thread may call this at any time;
/// a task posted while there is no engine is dropped.
void runOnEngineThread(std::function<void()> task);

/// The engine's end of that queue: tasks are accepted while one of these exists.
class TaskQueue {
public:
    /// `wake` is called on the posting thread after each task, so that a loop waiting for events may end its
    /// wait; it must not post.
    explicit TaskQueue(std::function<void()> wake = {});
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;
    ~TaskQueue();

    /// Runs the tasks posted so far, in order; those they post wait for the next call. False if there were
    /// none.
    bool runPosted();
    /// Drops the tasks posted so far.
    void clear();
};

}  // namespace engine
