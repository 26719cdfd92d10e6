#include "host/desktop/StopSignals.h"

#include <csignal>

namespace quav {

StopSignals::StopSignals(std::function<void()> onSignal) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // They stay blocked to the end, so that one more cannot cut the teardown short.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    _thread = std::thread([this, signals, onSignal = std::move(onSignal)] {
        int received = 0;
        while (sigwait(&signals, &received) == 0 && !_done) {
            onSignal();
        }
    });
}

StopSignals::~StopSignals() {
    _done = true;
    pthread_kill(_thread.native_handle(), SIGINT);
    _thread.join();
}

}  // namespace quav
