#pragma once

#include <optional>

#include "engine/ui/Panel.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal };

/// A clipping panel whose `content()` is dragged, flung and wheeled along one axis.
class ScrollView : public Panel {
public:
    ScrollView();

    /// Vertical at first.
    void setDirection(ScrollDirection direction);
    bool isHorizontal() const { return _direction == ScrollDirection::Horizontal; }
    /// Whether the content can be pulled past its ends, from where it springs back.
    void setBounce(bool bounce) { _bounce = bounce; }
    /// Never smaller than the view.
    Size innerSize() const { return content()->size(); }
    void setInnerSize(Size size);

    /// How far the content has moved from its start, the top or the left.
    float offset() const { return _offset; }
    float maxOffset() const;
    /// Both stay within the ends.
    void jumpTo(float offset);
    void glideTo(float offset);

    void layOut() override;
    void update(float seconds) override;
    bool onWheel(const WheelEvent& event) override;

    Node* copyAlone() const override { return copyOf(*this); }
    void copyFrom(const ScrollView& other);

protected:
    void onEnter() override { scheduleUpdate(); }
    bool followTouch(TouchPhase phase, const Touch& touch) override;

    float lengthOf(Size size) const { return isHorizontal() ? size.width : size.height; }
    /// Sizes the content, at least to the view, and brings it back within its ends.
    void resizeContent(Size size);

    /// A touch ended without having become a drag.
    virtual void onTapped(Vec2 /*world*/) {}
    /// A drag ended at that speed, in units of offset a second.
    virtual void onDragEnded(float /*velocity*/) {}
    /// Positive notches lead towards the end.
    virtual void scrollByWheel(float notches);

private:
    enum class Finger { Up, Down, Dragging };

    void setOffset(float offset);
    float withinEnds(float offset) const;
    void drag(const Touch& touch);
    void release(TouchPhase phase, const Touch& touch);
    void coast(float seconds);

    ScrollDirection _direction = ScrollDirection::Vertical;
    bool _bounce = false;
    Size _wantedInnerSize;
    Finger _finger = Finger::Up;
    float _offset = 0;
    float _offsetAtTouch = 0;
    float _offsetLastFrame = 0;
    float _velocity = 0;
    std::optional<float> _goal;
    /// Keeps the content alive even if the view's children are removed.
    Handle<Node> _inner;
};

}  // namespace engine
