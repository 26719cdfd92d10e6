#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Ease.h"
#include "engine/base/Geometry.h"

// The words that animations are written in; hand the result to Node::run. Times are seconds, angles
// degrees clockwise, opacities 0..255. An action reads its start values when its turn comes.

namespace engine {

using ActionList = std::vector<Action*>;

// Steps that take no time.

Action* call(std::function<void()> function);
/// Passes the node that runs the action.
Action* callWithNode(std::function<void(Node&)> function);
Action* show();
Action* hide();
Action* removeSelf();

// Changes over time.

Action* delay(float seconds);
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
Action* jumpTo(float seconds, Vec2 position, float height, int jumps);
/// A cubic curve from the node's position; all three points are in the parent's space.
Action* bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
/// Turns the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
/// About the vertical axis, the shorter way round.
Action* turnTo(float seconds, float degrees);
Action* turnBy(float seconds, float degrees);
Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
/// Any other change: `apply` gets the progress, from 0 to 1, every frame.
Action* tween(float seconds, std::function<void(Node&, float progress)> apply);

// Putting them together.

Action* sequence(const ActionList& steps);
/// Lasts as long as its longest part.
Action* together(const ActionList& parts);
Action* repeat(int times, Action* action);
Action* forever(Action* action);
Action* eased(Ease ease, Action* action);
/// A delay, then a call.
Action* after(float seconds, std::function<void()> function);
/// Marks a decoration that loops while the game waits: a swing, a bob, a glow. While nothing but these
/// runs, the host may draw less often; they still get every second of their time, but their calls may come
/// a little late. Whatever carries news for the player, or must happen on time, is not ambient.
Action* ambient(Action* action);

template <class... More>
Action* sequence(Action* first, More*... more) {
    return sequence(ActionList{first, more...});
}

template <class... More>
Action* together(Action* first, More*... more) {
    return together(ActionList{first, more...});
}

}  // namespace engine

/// `using namespace engine::actions;` lets a source file write its animations without prefixes.
namespace engine::actions {

using engine::Action, engine::ActionList, engine::Ease;
using engine::after, engine::ambient, engine::eased, engine::forever, engine::repeat, engine::sequence,
    engine::together;
using engine::bezierTo, engine::jumpTo, engine::moveBy, engine::moveTo, engine::scaleBy, engine::scaleTo;
using engine::call, engine::callWithNode, engine::delay, engine::hide, engine::removeSelf, engine::show;
using engine::fadeIn, engine::fadeOut, engine::fadeTo, engine::tween;
using engine::rotateBy, engine::rotateTo, engine::turnBy, engine::turnTo;

}  // namespace engine::actions
