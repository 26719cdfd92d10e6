#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Widget;
}

namespace quav {

/// An amount won or lost, on a band that fits it, centred on the node's position.
class MoneyBoxNode : public engine::Node {
public:
    bool init() override;

    /// Zero counts as a loss.
    void setMoney(double amount);
    /// Whether the next loss is written with its sign; it is at first.
    void setMinus(bool minus) { _minus = minus; }
    void show(bool visible) { setVisible(visible); }
    void reset() { setScale(1); }
    /// The box pops, and the multiplier floats up from it.
    void playBonusRate(float rate);
    /// The nearest point of the world at which the whole amount is on the screen, at that scale.
    engine::Vec2 keptOnScreen(engine::Vec2 world, float scale) const;

private:
    engine::Widget* _root = nullptr;
    bool _minus = true;
};

/// A multiplier such as "x2", in gold.
engine::Node* createBonusRateLabel(double rate);

/// The little shake of a money box that has arrived.
engine::Action* wobble();

}  // namespace quav
