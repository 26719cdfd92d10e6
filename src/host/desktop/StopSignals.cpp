/*
 * Waits for the stop signals with sigwait on a separate thread, which relies on holdBack having
 * blocked them in the other threads.
 */
#include "host/desktop/StopSignals.h"

#include <csignal>

namespace quav {
namespace {

sigset_t stopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

void StopSignals::holdBack() {
    const sigset_t signals = stopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

StopSignals::StopSignals(std::function<void()> onSignal)
    : _thread([this, onSignal = std::move(onSignal)] {
          const sigset_t signals = stopSignals();
          int received = 0;
          while (sigwait(&signals, &received) == 0 && !_done) {
              onSignal();
          }
      }) {}

StopSignals::~StopSignals() {
    _done = true;
    // Only a signal wakes sigwait. With _done already set, this one ends the loop without a call
    // to onSignal.
    pthread_kill(_thread.native_handle(), SIGINT);
    _thread.join();
}

}  // namespace quav
