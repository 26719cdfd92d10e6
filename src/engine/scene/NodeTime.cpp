/*
 * Passes a node's actions, timers and updates to the current scheduler, which holds them; the node
 * itself keeps only a flag that it may have some. Starting anything raises the flag, and stopping
 * or asking returns at once while it is down or there is no scheduler.
 */
#include "engine/action/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Only for starting things. Stopping must also work for a node that has outlived the engine.
Scheduler& scheduler() {
    return *Scheduler::current();
}

Scheduler* schedulerIf(bool mayHaveJobs) {
    return mayHaveJobs ? Scheduler::current() : nullptr;
}

}  // namespace

Action* Node::run(Action* action) {
    _mayHaveJobs = true;
    scheduler().addAction(*this, action, std::nullopt);
    return action;
}

Action* Node::run(Action* action, Tag tag) {
    _mayHaveJobs = true;
    scheduler().addAction(*this, action, tag);
    return action;
}

Action* Node::runInstead(Action* action, Tag tag) {
    // Must come first, since stopping by tag afterwards would hit the new action too.
    stopActions(tag);
    return run(action, tag);
}

void Node::stopActions(Tag tag) {
    if (Scheduler* jobs = schedulerIf(_mayHaveJobs)) {
        jobs->stopActions(*this, tag);
    }
}

void Node::stopAllActions() {
    if (Scheduler* jobs = schedulerIf(_mayHaveJobs)) {
        // No tag means all of the node's actions, and in `hasActions` any of them. The flag stays
        // up, because timers or updates may remain.
        jobs->stopActions(*this, std::nullopt);
    }
}

bool Node::hasAction(Tag tag) const {
    const Scheduler* jobs = schedulerIf(_mayHaveJobs);
    return jobs && jobs->hasAction(*this, tag);
}

bool Node::hasActions() const {
    const Scheduler* jobs = schedulerIf(_mayHaveJobs);
    return jobs && jobs->hasAction(*this, std::nullopt);
}

void Node::schedule(std::string_view key, const TimerPlan& plan, std::function<void()> function) {
    _mayHaveJobs = true;
    scheduler().addTimer(*this, key, plan, std::move(function));
}

void Node::scheduleEvery(std::string_view key, float interval, std::function<void()> function) {
    // With an interval of 2 the first call comes after 2 seconds, then one every 2 seconds without
    // end, as `times` isn't given.
    schedule(key, {.delay = interval, .interval = interval}, std::move(function));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> function) {
    // A single call, so the interval left at 0 doesn't matter.
    schedule(key, {.delay = delay, .times = 1}, std::move(function));
}

void Node::unschedule(std::string_view key) {
    if (Scheduler* jobs = schedulerIf(_mayHaveJobs)) {
        jobs->stopTimer(*this, key);
    }
}

bool Node::isScheduled(std::string_view key) const {
    const Scheduler* jobs = schedulerIf(_mayHaveJobs);
    return jobs && jobs->hasTimer(*this, key);
}

void Node::scheduleUpdate(int priority) {
    _mayHaveJobs = true;
    scheduler().addUpdate(*this, priority);
}

void Node::stopOwnJobs() {
    // Lowers the flag as it reads it: with everything stopped, later calls skip the scheduler
    // until something is started again.
    if (Scheduler* jobs = schedulerIf(std::exchange(_mayHaveJobs, false))) {
        jobs->stopEverything(*this);
    }
}

}  // namespace engine
