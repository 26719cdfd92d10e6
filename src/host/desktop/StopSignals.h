#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace quav {

/// Turns SIGINT and SIGTERM into a call on a thread of its own, where anything is allowed that is not
/// inside a signal handler. Create it before any other thread, so that all of them leave the signals to it.
class StopSignals {
public:
    explicit StopSignals(std::function<void()> onSignal);
    ~StopSignals();

private:
    std::atomic<bool> _done = false;
    std::thread _thread;
};

}  // namespace quav
