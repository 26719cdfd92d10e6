#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace quav {

/// Turns SIGINT and SIGTERM into a call on a thread of its own, free of the limits of a signal handler.
class StopSignals {
public:
    /// Call it before any thread starts. A signal then waits for a StopSignals, so it can cut short neither
    /// the start nor the teardown.
    static void holdBack();

    explicit StopSignals(std::function<void()> onSignal);
    ~StopSignals();

private:
    std::atomic<bool> _done = false;
    std::thread _thread;
};

}  // namespace quav
