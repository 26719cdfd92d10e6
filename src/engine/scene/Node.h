#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/IntOrEnum.h"
#include "engine/base/Ref.h"
#include "engine/input/Events.h"

namespace engine {

class Action;
class Canvas;

/// Where and in what colour a node draws.
struct DrawState {
    /// From the node's own space to the world.
    Transform transform;
    /// Tint and opacity, with those that cascade from above.
    Color color;
};

struct TimerPlan {
    /// Seconds until the first call, and between the later ones.
    float delay = 0;
    float interval = 0;
    /// How many calls in all; without end if not given.
    std::optional<int> times = std::nullopt;
};

/// An element of the scene graph; make one with engine::create. A node's own space, in which its
/// children lie, has its origin at the bottom left corner of its size, whatever its anchor.
class Node : public Ref {
public:
    Node() = default;
    ~Node() override;

    /// The second step of construction, in which virtual calls work. False abandons the node.
    virtual bool init() { return true; }

    // Placement.

    /// Where the anchor lies in the parent's space.
    Vec2 position() const { return _look.position; }
    void setPosition(Vec2 position) { _look.position = position; }
    void setPositionX(float x) { _look.position.x = x; }
    void setPositionY(float y) { _look.position.y = y; }
    /// The point the node is placed, scaled and rotated by, as a fraction of its size.
    Vec2 anchor() const { return _look.anchor; }
    void setAnchor(Vec2 anchor) { _look.anchor = anchor; }
    /// Before scaling.
    Size size() const { return _look.size; }
    void setSize(Size size);
    float scale() const { return _look.scales.x; }
    void setScale(float scale) { _look.scales = {scale, scale}; }
    Vec2 scales() const { return _look.scales; }
    void setScales(Vec2 scales) { _look.scales = scales; }
    /// Scales the node so that it covers `size` in its parent; a node without a size stays as it is.
    void scaleToSize(Size size);
    /// Degrees clockwise.
    float rotation() const { return _look.rotation; }
    void setRotation(float degrees) { _look.rotation = degrees; }
    /// Degrees about the vertical axis: 90 is edge on, 180 mirrored.
    float turn() const { return _look.turn; }
    void setTurn(float degrees) { _look.turn = degrees; }

    Transform transformToParent() const;
    Transform transformToWorld() const;
    Vec2 toWorld(Vec2 local) const { return transformToWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return transformToWorld().inverse().apply(world); }
    /// The anchor's place in the world.
    Vec2 worldPosition() const { return _parent ? _parent->toWorld(position()) : position(); }
    /// The upright box around the node in its parent's space, and in the world.
    Rect boundingBox() const { return transformToParent().apply(Rect{{}, size()}); }
    Rect worldBox() const { return transformToWorld().apply(Rect{{}, size()}); }
    bool containsWorldPoint(Vec2 world) const { return Rect{{}, size()}.contains(toLocal(world)); }

    // Appearance.

    bool isVisible() const { return _look.visible; }
    void setVisible(bool visible) { _look.visible = visible; }
    /// Visible, and so are all its ancestors.
    bool isShown() const { return isVisible() && (!_parent || _parent->isShown()); }
    int opacity() const { return _look.color.a; }
    /// Clamped to 0..255.
    void setOpacity(int opacity);
    /// Multiplies the node's colours; white changes nothing. The alpha is not used.
    Color tint() const { return _look.color.withAlpha(kOpaque); }
    void setTint(Color tint) { _look.color = tint.withAlpha(opacity()); }
    /// Whether the children take on this node's opacity, and its tint. Both are off at first.
    void setCascadeOpacity(bool cascade) { _look.cascadeOpacity = cascade; }
    void setCascadeTint(bool cascade) { _look.cascadeTint = cascade; }

    // The tree.

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    OptionalTag tag() const { return _tag; }
    void setTag(Tag tag) { _tag = tag; }
    int zOrder() const { return _zOrder; }
    /// A new z order puts the node above the siblings that already have it.
    void setZOrder(ZOrder zOrder);

    Node* parent() const { return _parent; }
    /// In drawing order. Copy the list before adding or removing children while walking it.
    const std::vector<Handle<Node>>& children() const { return _children; }
    /// A child that has a parent is removed from it first.
    void addChild(Node* child);
    void addChild(Node* child, ZOrder zOrder);
    /// Stops the actions, timers and updates of the node and its descendants. Harmless without a parent.
    void removeFromParent();
    void removeAllChildren();
    /// The first direct child with that name or tag, or null.
    Node* childByName(std::string_view name) const;
    Node* childByTag(Tag tag) const;
    /// The nearest descendant with that name (direct children first), or null.
    Node* descendantByName(std::string_view name) const;

    /// In the running scene, or in one that is still fading out.
    bool isOnStage() const { return _onStage; }

    // Time. A node's actions, timers and updates wait while it is off stage.

    /// Lets them run regardless, for a node that never enters a scene.
    void keepActiveOffStage() { _activeOffStage = true; }
    bool isActive() const { return _onStage || _activeOffStage; }

    /// The action's first step comes with the next frame's actions.
    Action* run(Action* action);
    Action* run(Action* action, Tag tag);
    /// Stops the actions with that tag, then runs this one under it.
    Action* runInstead(Action* action, Tag tag);
    void stopActions(Tag tag);
    /// Spares the node's timers and its children.
    void stopAllActions();
    bool hasAction(Tag tag) const;
    bool hasActions() const;

    /// One timer for each key: scheduling it again restarts it and keeps the first function.
    void schedule(std::string_view key, const TimerPlan& plan, std::function<void()> function);
    void scheduleEvery(std::string_view key, float interval, std::function<void()> function);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> function);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    /// Calls `update` every frame, lower priorities first.
    void scheduleUpdate(int priority = 0);
    virtual void update(float /*seconds*/) {}

    // Input. The handlers are called while the node is on stage, visible or not.

    TouchMode touchMode() const { return _touchMode; }
    void setTouchMode(TouchMode mode) { _touchMode = mode; }
    /// True claims the touch: only then do its other events follow.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// Goes to the nodes that take touches. True keeps it from those below.
    virtual bool onWheel(const WheelEvent&) { return false; }

    bool keysEnabled() const { return _keysEnabled; }
    void setKeysEnabled(bool enabled) { _keysEnabled = enabled; }
    virtual void onKeyReleased(KeyEvent&) {}

    /// Draws the node and its descendants. `inherited` is the parent's transform and what it cascades.
    /// Beneath the screen's cover, only the cover and what lies above it.
    void render(Canvas& canvas, const DrawState& inherited);

protected:
    /// Called after the children have entered, and before they exit.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onSizeChanged() {}

    /// Draws the node itself.
    virtual void draw(Canvas&, const DrawState&) {}
    /// Whether what `draw` draws in that state hides the whole `screen` (in the world). Asked only of a
    /// node that has said in its constructor that it may (`mayHideScreen`).
    virtual bool hidesScreen(const DrawState&, const Rect& /*screen*/) const { return false; }
    /// Puts the node, while it is on stage, among the few where the stage looks for a page over the screen.
    void mayHideScreen() { _mayHideScreen = true; }
    /// Whether the node clips its children, or draws them elsewhere than they are placed; no cover is
    /// looked for among them.
    virtual bool reshapesChildren() const { return false; }
    /// Draws the children behind, the node, then the children in front. Clipping wraps this, and a node
    /// that clips or moves its children here says so with `reshapesChildren`.
    virtual void drawWithChildren(Canvas& canvas, const DrawState& state);

    /// Takes on the other node's placement, appearance, name, tag and z order, for cloning.
    void copyNodeProperties(const Node& other);

private:
    friend class Stage;

    struct Look {
        Vec2 position;
        Vec2 anchor;
        Size size;
        Vec2 scales{1, 1};
        float rotation = 0;
        float turn = 0;
        Color color;
        bool visible = true;
        bool cascadeOpacity = false;
        bool cascadeTint = false;
    };

    /// Where and in what colour the node draws, within what its parent passes on.
    DrawState ownState(const DrawState& inherited) const;
    DrawState childrenState(const DrawState& state) const;
    /// Whether the node hides the whole `screen` (in the world) as `root` draws it: it lies in that tree,
    /// neither it nor an ancestor is hidden, and no ancestor clips or moves its children.
    bool hidesScreenWithin(const Node& root, const Rect& screen) const;
    /// Its state as `root` draws it, if the node is drawn there as placed.
    std::optional<DrawState> stateWithin(const Node& root) const;
    /// From the first child that is drawn, as seen on the way to the screen's cover.
    std::vector<Handle<Node>>::const_iterator firstSeenChild() const;

    void insertChild(Node* child);
    void eraseChild(Node* child);
    void enterStage();
    void exitStage();
    void stopTree();
    void stopOwnJobs();

    Look _look;
    std::string _name;
    OptionalTag _tag;
    int _zOrder = 0;
    Node* _parent = nullptr;
    std::vector<Handle<Node>> _children;
    TouchMode _touchMode = TouchMode::Ignore;
    bool _keysEnabled = false;
    bool _onStage = false;
    bool _activeOffStage = false;
    /// Spares the many nodes that never ran anything a search of the scheduler's lists.
    bool _mayHaveJobs = false;
    /// Among the stage's possible covers while on stage.
    bool _mayHideScreen = false;
    /// On the way from the scene to the screen's cover: the child that the way goes on to, or this node if
    /// it is the cover. Set by the stage.
    const Node* _towardsCover = nullptr;
};

}  // namespace engine
