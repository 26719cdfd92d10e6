/*
 * Keeps actions, updates and timers in three job lists and moves them on by one frame in each
 * step, in that order. Stopping a job only marks it as cancelled; the list removes it after a
 * walk, so a callback may stop or add jobs while the list is running. Along the way it notes
 * whether real work or only ornaments ran, and it can tell how long nothing will change.
 */
#include "engine/action/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class T>
void cancelJobs(JobList<T>& jobs, const Node& target) {
    // Or-ing keeps jobs of other nodes that are already cancelled from coming back to life.
    jobs.forEach([&](T& job) { job.cancelled |= job.target == &target; });
}

}  // namespace

void Scheduler::addAction(Node& target, Action* action, OptionalTag tag) {
    // One that begins with a wait starts nothing yet.
    if (action->stillFor(0) <= 0) {
        noteRun(*action);
    }
    _actions.add(std::make_unique<RunningAction>(target, action, tag));
}

void Scheduler::stopActions(const Node& target, OptionalTag tag) {
    _actions.forEach([&](RunningAction& running) {
        if (running.target == &target && running.matches(tag)) {
            // An action's methods are handed the playback, not the job, so the stop is recorded in
            // both.
            running.cancelled = running.playback.stopped = true;
        }
    });
}

bool Scheduler::hasAction(const Node& target, OptionalTag tag) const {
    return _actions.find(target, [&](const RunningAction& running) { return running.matches(tag); });
}

void Scheduler::addUpdate(Node& target, int priority) {
    // A node has one live update at most; a second call replaces the first, with its priority.
    cancelJobs(_updates, target);
    _worked = true;
    _updates.add(std::make_unique<Update>(Update{{&target}, priority}));
}

void Scheduler::addTimer(Node& target, std::string_view key, const TimerPlan& plan,
                         std::function<void()> function) {
    Timer* timer = findTimer(target, key);
    // A live timer with this key keeps its function; only its plan and countdown are set anew.
    if (!timer) {
        timer = &_timers.add(
            std::make_unique<Timer>(Timer{{&target}, std::string(key), std::move(function), {}}));
    }
    timer->plan = plan;
    timer->timeLeft = plan.delay;
    timer->fresh = true;
}

void Scheduler::stopTimer(const Node& target, std::string_view key) {
    if (Timer* timer = findTimer(target, key)) {
        timer->cancelled = true;
    }
}

bool Scheduler::hasTimer(const Node& target, std::string_view key) const {
    return findTimer(target, key);
}

Scheduler::Timer* Scheduler::findTimer(const Node& target, std::string_view key) const {
    return _timers.find(target, [&](const Timer& timer) { return timer.key == key; });
}

double Scheduler::secondsToNextChange() const {
    double soonest = std::numeric_limits<double>::infinity();
    _timers.forEach([&](const Timer& timer) {
        if (!timer.cancelled && timer.target->isActive()) {
            // A timer with no interval sinks further below zero each frame; it counts as due now.
            soonest = std::min(soonest, std::max(timer.timeLeft, 0.0));
        }
    });
    // Those that move now are the frame's work, or its ornaments.
    _actions.forEach([&](const RunningAction& running) {
        if (!running.cancelled && !running.held && running.target->isActive()) {
            if (const double still = running.action->stillFor(running.elapsed); still > 0) {
                soonest = std::min(soonest, still);
            }
        }
    });
    return soonest;
}

bool Scheduler::isBusy(const std::function<bool(const Node&)>& chosen) const {
    return _timers.any([&](const Timer& timer) { return chosen(*timer.target); }) ||
           _actions.any([&](const RunningAction& running) {
               // Endless actions have an infinite duration and would otherwise keep a node busy
               // for good.
               return std::isfinite(running.action->duration()) && chosen(*running.target);
           });
}

void Scheduler::stopEverything(const Node& target) {
    stopActions(target, std::nullopt);
    cancelJobs(_updates, target);
    cancelJobs(_timers, target);
}

void Scheduler::clear() {
    _actions.clear();
    _updates.clear();
    _timers.clear();
}

void Scheduler::step(double seconds, const std::function<bool(const Node&)>& unseen) {
    // Cleared before anything runs: a timer set between steps counts this step's time, while one
    // set by an action or update during the step skips it.
    _timers.forEach([](Timer& timer) { timer.fresh = false; });
    _actions.runActive([&](RunningAction& running) {
        // A held action keeps its elapsed time. `unseen` is tested first because it is empty by
        // default, and calling an empty function throws.
        running.held = unseen && running.action->isAmbient() && unseen(*running.target);
        if (running.held) {
            return;
        }
        // A frame in which it only goes on waiting shows nothing new.
        if (running.action->stillFor(running.elapsed) <= seconds + kTimeTolerance) {
            noteRun(*running.action);
        }
        advance(running, seconds);
    });
    // Lower priorities run first. The sort is stable, so equal ones keep the order in which they
    // were added.
    _updates.sort([](const Update& a, const Update& b) { return a.priority < b.priority; });
    _updates.runActive([&](Update& update) { update.target->update(static_cast<float>(seconds)); });
    _timers.runActive([&](Timer& timer) { advance(timer, seconds); });
}

void Scheduler::noteRun(const Action& action) {
    if (action.isAmbient()) {
        ++_ornaments;
    } else {
        _worked = true;
    }
}

void Scheduler::advance(RunningAction& running, double seconds) {
    // Started on the first step that runs it, not when added, so it finds the node as it is by
    // then.
    if (!std::exchange(running.started, true)) {
        running.action->start(running.playback);
    }
    running.elapsed += seconds;
    if (running.elapsed + kTimeTolerance < running.action->duration()) {
        running.action->seek(running.playback, running.elapsed);
    } else {
        running.action->finish(running.playback);
        // Marked after finish, so during that last call hasAction can still find the action.
        running.cancelled = true;
    }
}

void Scheduler::advance(Timer& timer, double seconds) {
    if (timer.fresh) {
        return;
    }
    timer.timeLeft -= seconds;
    // A long frame makes up for missed calls: with an interval of 1 and 0.5 left, a step of 2
    // gives -1.5, then -0.5, then 0.5, so two calls. The function may stop or reset its own timer,
    // hence both flags are read again.
    while (timer.timeLeft <= kTimeTolerance && !timer.cancelled && !timer.fresh) {
        // Added before the call, which may set timeLeft itself through addTimer.
        timer.timeLeft += timer.plan.interval;
        // Over before its last call, which is then free to use the key again.
        timer.cancelled = timer.plan.times && --*timer.plan.times <= 0;
        timer.function();
        // Without an interval timeLeft would never rise and the loop would not end; such a timer
        // runs once a frame.
        if (timer.plan.interval <= 0) {
            break;
        }
    }
}

}  // namespace engine
