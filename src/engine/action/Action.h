#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Float durations that should add up to a whole number of frames miss it by less than this.
inline constexpr double kTimeTolerance = 1e-5;

/// One run of an action on a node.
struct Playback {
    Node& target;
    /// A callback may stop the action it is part of; the steps after it must then not happen.
    bool stopped = false;
};

/// Something that happens to a node over time; Actions.h makes them. An action keeps the state of its
/// run, so one action plays on one node at a time.
///
/// A run is `start`, any number of `seek`s, then `finish`.
class Action : public Ref {
public:
    /// In seconds; infinite for an endless action.
    double duration() const { return _duration; }

    virtual void start(Playback&) {}
    /// Shows the state at that many seconds. Easing may ask for a time slightly outside the duration.
    virtual void seek(Playback&, double /*time*/) {}
    /// Does everything that is left and shows the final state.
    virtual void finish(Playback&) {}

    /// The action that undoes this one. Only relative changes have one; the others give a pause.
    virtual Action* reversed() const;

    /// How long from `time` on the action only waits, changing nothing, as a delay does: 0 while it
    /// changes something, and never past its end. A frame within that time has nothing new to show.
    double stillFor(double time) const { return _canWait ? stillAt(time) : 0; }
    /// Whether it waits at some time: most actions never do, and are never asked how long.
    bool canWait() const { return _canWait; }

    /// An ornament, which the player may ignore: see `ambient`.
    bool isAmbient() const { return _ambient; }
    void markAmbient() { _ambient = true; }

protected:
    explicit Action(double duration) : _duration(duration > 0 ? duration : 0) {}

    /// As `stillFor`, for an action that has said in its constructor that it can wait (`markCanWait`).
    virtual double stillAt(double /*time*/) const { return 0; }
    void markCanWait() { _canWait = true; }

private:
    double _duration;
    bool _ambient = false;
    bool _canWait = false;
};

}  // namespace engine
