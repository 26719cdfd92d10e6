#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace quav {

inline constexpr engine::Size kCardSize{102, 138};
/// The scale of every card outside the user's hand.
inline constexpr float kTableCardScale = 0.5f;
/// From one card of a pile to the one on top of it.
inline constexpr engine::Vec2 kPileStep{-0.2f, 0.3f};
/// The back that the cards of a match wear.
inline constexpr int kCardBackId = 1;

/// Where and how a card lies.
struct VorlCardProperty {
    engine::Vec2 position{};
    /// Where it lies while selected. The card works this out itself.
    engine::Vec2 raisedPosition{};
    float rotation = 0;
    int zOrder = 0;
    float scale = 0;
};

/// The slots of a row of cards, in order.
using CardSlots = std::vector<VorlCardProperty>;

}  // namespace quav
