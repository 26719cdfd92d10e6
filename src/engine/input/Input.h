#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Events.h"

namespace engine {

class Node;
class Stage;

/// Where typed text goes while it has the focus.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;

    virtual void onTextTyped(std::string_view utf8) = 0;
    /// True if the key was used, so that no node sees it.
    virtual bool onEditingKey(Key key) = 0;
};

/// Delivers touches, keys and text to the nodes on stage, topmost first. The window, or a test, calls it
/// just before a frame. Nothing is delivered during a change of scene.
class Input {
public:
    explicit Input(Stage& stage) : _stage(stage) {}

    void touchDown(Vec2 location);
    void touchMove(Vec2 location);
    void touchUp(Vec2 location);
    void cancelTouch();

    void pressKey(Key key);
    void turnWheel(const WheelEvent& event);
    void typeText(std::string_view utf8);

    /// Null ends text entry. A receiver gives up the focus before it goes away.
    void setTextReceiver(TextReceiver* receiver) { _textReceiver = receiver; }
    TextReceiver* textReceiver() const { return _textReceiver; }

private:
    /// Topmost first.
    std::vector<Handle<Node>> listeners(bool (*wanted)(const Node&)) const;
    void moveFinger(Vec2 location);
    /// Ends the touch for each node that still holds it, topmost first.
    void releaseClaimants(bool cancelled);

    Stage& _stage;
    Touch _touch;
    std::vector<Handle<Node>> _claimants;
    /// What the claimants lay in when the touch began. Their handlers belong to these nodes and are still
    /// called when the touch ends, even if the tree has been removed meanwhile.
    std::vector<Handle<Node>> _ancestors;
    TextReceiver* _textReceiver = nullptr;
};

Input& input();

}  // namespace engine
