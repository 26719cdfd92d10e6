/*
 * Builds the actions that change a node over time. Each factory gives a Tween a plan; start runs
 * the plan, which reads the node's start values and returns the function that seek and finish then
 * call with a progress. Start values therefore come from the moment the action starts, not from
 * when it was created. Some factories also supply a way to build the reverse.
 */
#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/base/Bezier.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Sets a node's state for a progress from 0 to 1.
using Apply = std::function<void(Node&, float progress)>;
// Reads a node's start values and says how to go on from them.
using Plan = std::function<Apply(const Node&)>;
using Reverse = std::function<Action*()>;

class Tween final : public Action {
public:
    Tween(float seconds, Plan plan, Reverse reverse = nullptr)
        : Action(seconds), _plan(std::move(plan)), _reverse(std::move(reverse)) {}

    // Must come before seek and finish, since _apply is empty until then. Starting again makes a
    // new plan from the node's current state.
    void start(Playback& playback) override { _apply = _plan(playback.target); }
    void seek(Playback& playback, double time) override {
        // A tween without duration goes straight to its end instead of dividing by zero.
        _apply(playback.target, duration() > 0 ? static_cast<float>(time / duration()) : 1);
    }
    void finish(Playback& playback) override { _apply(playback.target, 1); }
    Action* reversed() const override { return _reverse ? _reverse() : Action::reversed(); }

private:
    Plan _plan;
    Reverse _reverse;
    Apply _apply;
};

class Delay final : public Action {
public:
    explicit Delay(double seconds) : Action(seconds) { markCanWait(); }

protected:
    // All the time that remains is waiting: 1.5 seconds at 0.5 into a delay of 2, and zero past
    // the end.
    double stillAt(double time) const override { return std::max(duration() - time, 0.0); }
};

// Exactly `to` at progress 1.
template <class T>
T blend(T from, T to, float progress) {
    // Rounding could miss the goal: from 1e8 to 1 in float, the sum at progress 1 gives 0.
    return progress == 1 ? to : from + (to - from) * progress;
}

// Takes a property from its start value to `goal(start value)`.
template <class T, class Goal>
Plan change(T (Node::*get)() const, void (Node::*set)(T), Goal goal) {
    return [=](const Node& start) -> Apply {
        const T from = (start.*get)();
        const T to = goal(from);
        // Sets the whole value on each call, so changes made to the property by others meanwhile
        // are overwritten.
        return [=](Node& node, float progress) { (node.*set)(blend(from, to, progress)); };
    };
}

Plan swingTo(float (Node::*get)() const, void (Node::*set)(float), float degrees) {
    return [=](const Node& start) -> Apply {
        // Shifts the start by whole turns to within half a turn of the goal, so the swing takes
        // the short way. From 350 to 10 degrees, the remainder is -20 and the swing runs from -10
        // to 10.
        const float from = degrees + std::remainder((start.*get)() - degrees, kFullTurn);
        return [=](Node& node, float progress) { (node.*set)(blend(from, degrees, progress)); };
    };
}

}  // namespace

Action* Action::reversed() const {
    // By default the reverse is a wait of the same length, which keeps the timing where there is
    // nothing to undo.
    return create<Delay>(duration());
}

Action* delay(float seconds) {
    return create<Delay>(seconds);
}

Action* tween(float seconds, Apply apply) {
    // Each start copies the stored function, so state it holds by value begins afresh.
    return create<Tween>(seconds, [apply = std::move(apply)](const Node&) { return apply; });
}

Action* moveTo(float seconds, Vec2 position) {
    return create<Tween>(seconds,
                         change(&Node::position, &Node::setPosition, [=](Vec2) { return position; }));
}

Action* moveBy(float seconds, Vec2 offset) {
    // Moves step by step, so that it adds to whatever else moves the node meanwhile.
    const auto plan = [=](const Node&) -> Apply {
        // `done` is the progress already applied. With an offset of 100, progress 0.25 and then
        // 0.6 add 25 and then 35; an ease that swings back gives a negative step. Each start makes
        // a new closure, with `done` at 0 again.
        return [=, done = 0.f](Node& node, float progress) mutable {
            node.setPosition(node.position() + offset * (progress - std::exchange(done, progress)));
        };
    };
    return create<Tween>(seconds, plan, [=] { return moveBy(seconds, -offset); });
}

Action* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return create<Tween>(seconds, [=](const Node& start) -> Apply {
        return [=, from = start.position()](Node& node, float progress) {
            // The fraction of the current jump. With two jumps, progress 0.25 gives 0.5, where 4 *
            // hop * (1 - hop) is 1 and the node is at full height; at progress 1 it is 0, so the
            // node lands on `position`.
            const float hop = std::fmod(progress * static_cast<float>(jumps), 1.f);
            node.setPosition(blend(from, position, progress) + Vec2{0, 4 * height * hop * (1 - hop)});
        };
    });
}

Action* bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    return create<Tween>(seconds, [=](const Node& start) -> Apply {
        return [=, from = start.position()](Node& node, float t) {
            node.setPosition(cubicBezier(from, firstControl, secondControl, end, t));
        };
    });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    const auto goal = [=](Vec2) { return Vec2{scaleX, scaleY}; };
    return create<Tween>(seconds, change(&Node::scales, &Node::setScales, goal));
}

Action* scaleBy(float seconds, float factor) {
    const auto goal = [=](Vec2 from) { return from * factor; };
    // Scaling multiplies, so the reverse divides: a factor of 2 is undone by 0.5.
    return create<Tween>(seconds, change(&Node::scales, &Node::setScales, goal),
                         [=] { return scaleBy(seconds, 1 / factor); });
}

Action* rotateTo(float seconds, float degrees) {
    return create<Tween>(seconds, swingTo(&Node::rotation, &Node::setRotation, degrees));
}

Action* rotateBy(float seconds, float degrees) {
    // Whole turns are dropped, or an endless spin would run out of precision.
    const auto plan = [=](const Node& start) -> Apply {
        // A rotation of 725 degrees starts again from 5, which looks the same.
        return [=, from = std::fmod(start.rotation(), kFullTurn)](Node& node, float progress) {
            node.setRotation(from + degrees * progress);
        };
    };
    return create<Tween>(seconds, plan, [=] { return rotateBy(seconds, -degrees); });
}

Action* turnTo(float seconds, float degrees) {
    return create<Tween>(seconds, swingTo(&Node::turn, &Node::setTurn, degrees));
}

Action* turnBy(float seconds, float degrees) {
    const auto goal = [=](float from) { return from + degrees; };
    return create<Tween>(seconds, change(&Node::turn, &Node::setTurn, goal),
                         [=] { return turnBy(seconds, -degrees); });
}

Action* fadeTo(float seconds, int opacity) {
    return create<Tween>(seconds, [=](const Node& start) -> Apply {
        return [=, from = start.opacity()](Node& node, float progress) {
            // Blended as float and rounded last, as an int blend would cut off fractions: from 0
            // to 99, halfway is 49.5 and becomes 50.
            node.setOpacity(static_cast<int>(std::lround(blend<float>(from, opacity, progress))));
        };
    });
}

Action* fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

}  // namespace engine
