/*
 * Turns window input into calls on nodes. Each event collects its listeners afresh, except that a
 * touch remembers the nodes that claimed it and sends later moves and its end to those alone.
 * Handlers may change the tree, so the loops run over lists of handles and check each node again
 * before most calls.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

using Nodes = std::vector<Handle<Node>>;

// Appends the wanted nodes of the tree, against the order of drawing.
void collect(Node& node, bool (*wanted)(const Node&), Nodes& found) {
    const Nodes& children = node.children();
    // Relies on children being sorted by ascending z order. With children at -1, 0 and 2 the
    // result is 2, 0, the node itself, then -1.
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) {
        collect(**child, wanted, found);
    }
    if (wanted(node)) {
        found.emplace_back(&node);
    }
    for (; child != children.rend(); ++child) {
        collect(**child, wanted, found);
    }
}

bool wantsTouches(const Node& node) {
    return node.touchMode() != TouchMode::Ignore;
}

bool wantsKeys(const Node& node) {
    return node.keysEnabled();
}

}  // namespace

Nodes Input::listeners(bool (*wanted)(const Node&)) const {
    Nodes found;
    if (!_stage.isChangingScene()) {
        // The overlay comes before the scene, so it can swallow a touch first.
        collect(_stage.overlay(), wanted, found);
        if (Scene* scene = _stage.runningScene()) {
            collect(*scene, wanted, found);
        }
    }
    return found;
}

void Input::touchDown(Vec2 location) {
    noteWork();
    // A touch that never got its end is cancelled here, while _touch still holds its last
    // location.
    cancelTouch();
    _touch = {location, location, location};
    for (const Handle<Node>& node : listeners(wantsTouches)) {
        // An earlier handler may have removed this node or changed its mode since the list was
        // made.
        if (node->isOnStage() && wantsTouches(*node) && node->onTouchBegan(_touch)) {
            _claimants.push_back(node);
            for (Node* above = node->parent(); above; above = above->parent()) {
                _ancestors.emplace_back(above);
            }
            if (node->touchMode() == TouchMode::Swallow) {
                break;
            }
        }
    }
}

void Input::touchMove(Vec2 location) {
    noteWork();
    if (_stage.isChangingScene()) {
        cancelTouch();
    }
    moveFinger(location);
    // Goes through a copy, because a handler may cancel the touch and so empty _claimants; the
    // search below then skips the remaining nodes.
    for (const Handle<Node>& node : Nodes(_claimants)) {
        if (node->isOnStage() && std::ranges::count(_claimants, node.get(), &Handle<Node>::get) > 0) {
            node->onTouchMoved(_touch);
        }
    }
}

void Input::touchUp(Vec2 location) {
    noteWork();
    moveFinger(location);
    releaseClaimants(_stage.isChangingScene());
}

void Input::cancelTouch() {
    releaseClaimants(true);
}

void Input::moveFinger(Vec2 location) {
    _touch.previousLocation = std::exchange(_touch.location, location);
}

void Input::releaseClaimants(bool cancelled) {
    // Both lists are emptied before any handler runs, so one that cancels or starts a touch does
    // not end this one twice. The ancestors live until the loop is done.
    const Nodes keptAlive = std::exchange(_ancestors, {});
    for (const Handle<Node>& node : std::exchange(_claimants, {})) {
        if (cancelled || !node->isOnStage()) {
            node->onTouchCancelled(_touch);
        } else {
            node->onTouchEnded(_touch);
        }
    }
}

void Input::pressKey(Key key) {
    noteWork();
    // The text receiver has the first say; a key it declines goes on to the nodes.
    if (_textReceiver && !_stage.isChangingScene() && _textReceiver->onEditingKey(key)) {
        return;
    }
    KeyEvent event{key};
    for (const Handle<Node>& node : listeners(wantsKeys)) {
        if (!event.stopped && node->isOnStage() && wantsKeys(*node)) {
            node->onKeyReleased(event);
        }
    }
}

void Input::turnWheel(const WheelEvent& event) {
    noteWork();
    for (const Handle<Node>& node : listeners(wantsTouches)) {
        // Wheel events need no claimed touch, and the first node to return true ends the search.
        if (node->isOnStage() && node->onWheel(event)) {
            break;
        }
    }
}

void Input::typeText(std::string_view utf8) {
    noteWork();
    if (_textReceiver && !_stage.isChangingScene()) {
        _textReceiver->onTextTyped(utf8);
    }
}

}  // namespace engine
