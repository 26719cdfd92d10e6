#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "rules/CardValue.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace quav {

/// The face-down pile in the middle of the table, with its counter on top.
class DeckView {
public:
    /// Drives the parts of a "LayoutDrawCard", which must outlive it. It starts hidden.
    explicit DeckView(engine::Widget* area);

    /// Makes the backs, unless they are there already.
    void initCards();
    int count() const { return _count; }
    /// With `oneCard`, only the card just drawn disappears; otherwise all that are left show or hide.
    void setCount(int count, bool oneCard, bool visible);
    void showArea(bool visible);
    void showPile(bool visible);

    float cardScale() const;
    /// In the world.
    engine::Vec2 bottomCardPoint() const { return _bottomCardPoint; }
    engine::Vec2 topCardPoint() const;

private:
    engine::Widget* _area;
    engine::Widget* _pile;
    engine::Widget* _counter;
    engine::Vec2 _bottomCardPoint;
    engine::Vec2 _counterHome;
    std::vector<engine::Node*> _backs;  ///< From the bottom up.
    int _count = kDeckSize;
};

}  // namespace quav
