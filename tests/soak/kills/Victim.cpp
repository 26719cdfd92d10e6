/*
 * Forks a child to run a function until the child's own timer kills it. The child writes one byte
 * to a pipe once the function has returned; the parent waits for the death, then reads either that
 * byte or the end of the pipe.
 */
#include "soak/kills/Victim.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "soak/Soak.h"
#include "support/engine/TemporaryFolder.h"

namespace quav::soak {
namespace {

// After reporting, the child sleeps until a fuse longer than `life` burns down. An exception leads
// to _Exit instead, which skips the destructors and exit handlers copied from the parent; the
// parent sees an ordinary exit and throws.
[[noreturn]] void liveAndDie(const std::function<void()>& life, int report) {
    try {
        life();
        require(write(report, "!", 1) == 1, "cannot report");
        pause();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

// A forked process does not inherit timers, so this has to be called in the child itself.
void lightFuse(std::chrono::nanoseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // A time of zero would stop the timer.
    const auto [seconds, nanoseconds] = std::ldiv(std::max(delay.count(), 1L), std::nano::den);
    const itimerspec once{.it_interval = {}, .it_value = {seconds, nanoseconds}};
    timer_t timer{};
    require(
        timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 && timer_settime(timer, 0, &once, nullptr) == 0,
        "cannot set a timer");
}

bool runVictim(const std::function<void()>& life) {
    // The victim cannot clear up after itself.
    const engine::testing::TemporaryFolder litter;
    int report[2] = {};
    require(pipe(report) == 0, "cannot make a pipe");
    const pid_t victim = fork();
    require(victim >= 0, "cannot start a process");
    if (victim == 0) {
        setenv("TMPDIR", litter.path().c_str(), 1);
        liveAndDie(life, report[1]);
    }
    // While the parent held this end open, reading after a death without a report would block
    // forever instead of finding the end of the pipe.
    close(report[1]);
    int status = 0;
    waitpid(victim, &status, 0);
    char mark = 0;
    const bool returned = read(report[0], &mark, 1) == 1;
    close(report[0]);
    require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the victim died before its time");
    return returned;
}

}  // namespace quav::soak
