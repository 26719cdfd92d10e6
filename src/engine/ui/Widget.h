#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "engine/ui/LayoutPart.h"
#include "engine/ui/Lookup.h"

namespace engine {

/// `Ended` is a release inside the widget; any other end is `Cancelled`.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A node of a layout (docs/layouts.md), which can be pinned, cloned and touched. It starts anchored at its
/// centre, with cascading opacity.
class Widget : public Node, public LayoutPart {
public:
    static constexpr float kMinTouchSide = 60;

    Widget();

    // Lookup. Only `findOptional` gives null; the others report a missing asset and give a hidden stand-in.

    /// The nearest descendant with that name.
    template <class T = Widget>
    T* find(std::string_view name) {
        return findNode<T>(this, name);
    }
    template <class T = Widget>
    T* findOptional(std::string_view name) const {
        return dynamic_cast<T*>(descendantByName(name));
    }
    template <class T = Widget>
    T* child(std::string_view name) {
        return orStandIn<T>(content()->childByName(name), *this, name);
    }
    /// Finds a descendant and takes it out of the tree.
    template <class T = Widget>
    Handle<T> take(std::string_view name) {
        Handle<T> node = find<T>(name);
        node->removeFromParent();
        return node;
    }

    /// The parent of what the widget holds: itself, unless it scrolls.
    Node* content() const { return _content; }

    // Layout.

    /// Places the children by their pins. A change of size does this by itself.
    virtual void layOut();
    /// Narrows the space that the widget is placed in (negative margins widen it), and places it anew.
    void addMargins(const Insets& margins);
    /// Pins the widget's left edge that far from its parent's.
    void pinLeft(float margin);

    // Touch.

    /// Either handler makes the widget touchable, and replaces the one before.
    void onClick(std::function<void()> handler);
    void onTouch(std::function<void(TouchPhase)> handler);

    bool isTouchable() const { return touchMode() != TouchMode::Ignore; }
    void setTouchable(bool touchable);
    /// On at first: a touch on the widget reaches nothing below it.
    void setSwallowsTouches(bool swallows);
    /// A disabled widget lets touches through.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// No widget of an inert tree acts or takes a touch, not even one already pressed; their looks stay.
    void setInert(bool inert) { _inert = inert; }
    /// Touchable, enabled, shown and not in an inert tree.
    bool isInteractive() const;
    /// Whether a touch at that point of the world would be taken, if nothing above swallowed it.
    bool acceptsTouchAt(Vec2 world) const;
    bool isPressed() const { return _pressed; }
    void setPressed(bool pressed);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    Node* copyAlone() const override { return copyOf(*this); }
    void copyFrom(const Widget& other);

protected:
    template <class T>
    static T* copyOf(const T& original) {
        T* copy = create<T>();
        copy->copyFrom(original);
        return copy;
    }

    /// Calls a handler that may replace itself.
    template <class Handler, class... Args>
    static void notify(Handler handler, Args... args) {
        if (handler) {
            handler(args...);
        }
    }

    /// Places those children of `parent` that have pins in a space of that size.
    static void pinChildren(const Node& parent, Size space);

    /// `content` is a child of the widget.
    void setContent(Node* content) { _content = content; }

    void onSizeChanged() override { layOut(); }
    /// Pressed or enabled has changed.
    virtual void onStateChanged() {}
    /// The widget's own reaction to a touch on it, between the touch handler and the click handler.
    virtual void react(TouchPhase, const Touch&) {}
    /// Sees the touches on the widget and on its descendants. True takes one for a drag, cancelling the
    /// press.
    virtual bool followTouch(TouchPhase, const Touch&) { return false; }
    virtual bool clipsChildren() const { return false; }
    /// What a widget clips, for touches, it clips when drawn too.
    bool reshapesChildren() const override { return clipsChildren(); }

private:
    bool touchAreaContains(Vec2 world) const;
    bool tellFollowers(TouchPhase phase, const Touch& touch);
    void report(TouchPhase phase, const Touch& touch);
    void finishTouch(TouchPhase phase, const Touch& touch);

    Node* _content = this;
    std::function<void()> _clickHandler;
    std::function<void(TouchPhase)> _touchHandler;
    /// During a touch: this widget and the widgets above it in the tree.
    std::vector<Handle<Widget>> _followers;
    bool _swallows = true;
    bool _enabled = true;
    bool _inert = false;
    bool _pressed = false;
    /// The current touch has not been cancelled.
    bool _held = false;
};

/// A copy of the tree as it is now, without handlers, actions or nodes that no layout could hold.
Node* cloneTree(const Node& original, const LayoutPart& part);

/// For the engine's own widget classes; a subclass of the game's is not cloned as such.
template <std::derived_from<Widget> T>
T* clone(const T* original) {
    return dynamic_cast<T*>(cloneTree(*original, *original));
}

template <std::derived_from<Widget> T>
T* clone(const Handle<T>& original) {
    return clone(original.get());
}

}  // namespace engine
