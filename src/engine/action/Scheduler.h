#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/action/Action.h"
#include "engine/action/JobList.h"

namespace engine {

/// Runs every node's actions, per-frame updates and timers. Game code reaches it through Node.
class Scheduler {
public:
    /// Null while there is no engine.
    static Scheduler* current();

    void addAction(Node& target, Action* action, OptionalTag tag);
    /// Without a tag, all of the node's actions.
    void stopActions(const Node& target, OptionalTag tag);
    bool hasAction(const Node& target, OptionalTag tag) const;

    void addUpdate(Node& target, int priority);

    void addTimer(Node& target, std::string_view key, const TimerPlan& plan, std::function<void()> function);
    void stopTimer(const Node& target, std::string_view key);
    bool hasTimer(const Node& target, std::string_view key) const;

    /// One of the chosen nodes has a timer, or an action that will come to an end.
    bool isBusy(const std::function<bool(const Node&)>& chosen) const;

    void stopEverything(const Node& target);
    void clear();

    /// One frame's actions, then its updates, then its timers. The ambient actions of the nodes that
    /// `unseen` names wait, so that they go on from where they were once the nodes are seen again.
    void step(double seconds, const std::function<bool(const Node&)>& unseen = {});

    /// Whether anything but ambient actions has run or been started since the last call. A timer's call
    /// does not count by itself, as the host waits for it: only what it starts does. Nor does a frame in
    /// which an action only waits.
    bool takeWork() { return std::exchange(_worked, false); }
    /// How many ambient actions have run or been started since the last call, not counting those that
    /// only waited.
    int takeOrnaments() { return std::exchange(_ornaments, 0); }
    /// Until the first timer of an active node is due, or an action of one that waits goes on, counted from
    /// the last step; infinite if there is none.
    double secondsToNextChange() const;

private:
    struct RunningAction : Job {
        RunningAction(Node& node, Action* toRun, OptionalTag withTag)
            : Job{&node}, action(toRun), tag(withTag), playback{node} {}

        bool matches(OptionalTag wanted) const { return !wanted || tag == wanted; }

        Handle<Action> action;
        OptionalTag tag;
        Playback playback;
        double elapsed = 0;
        bool started = false;
        /// An ornament that is not seen, and waits.
        bool held = false;
    };

    struct Update : Job {
        int priority = 0;
    };

    struct Timer : Job {
        std::string key;
        std::function<void()> function;
        TimerPlan plan;
        double timeLeft = 0;
        /// Set during this frame, whose time had already passed by then.
        bool fresh = false;
    };

    void noteRun(const Action& action);
    static void advance(RunningAction& running, double seconds);
    static void advance(Timer& timer, double seconds);
    Timer* findTimer(const Node& target, std::string_view key) const;

    JobList<RunningAction> _actions;
    JobList<Update> _updates;
    JobList<Timer> _timers;
    bool _worked = false;
    int _ornaments = 0;
};

}  // namespace engine
