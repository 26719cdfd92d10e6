/*
 * Builds actions that take no time: each wraps a function that runs once, when the action
 * finishes. The factories all end in callWithNode, which makes the Instant.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : Action(0), _effect(std::move(effect)) {}

    void finish(Playback& playback) override {
        if (_effect) {
            _effect(playback.target);
        }
    }

private:
    std::function<void(Node&)> _effect;
};

}  // namespace

Action* callWithNode(std::function<void(Node&)> function) {
    return create<Instant>(std::move(function));
}

Action* call(std::function<void()> function) {
    // The wrapping lambda is never empty, so the check in Instant cannot notice an empty
    // `function`; it is tested here.
    return callWithNode([function = std::move(function)](Node&) {
        if (function) {
            function();
        }
    });
}

Action* show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action* removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine
