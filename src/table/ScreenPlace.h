#pragma once

#include "channel/Slot.h"

// Messages name a seat by its `slot`; what is drawn goes by its place on the screen, the `orderIdx`.
// GPVorlSlotManager converts between the two.

namespace quav {

inline constexpr int kNoPlace = -1;
inline constexpr int kUserPlace = 0;
inline constexpr int kRightPlace = 1;
inline constexpr int kTopPlace = 2;
inline constexpr int kLeftPlace = 3;
inline constexpr int kPlaceCount = 4;

constexpr bool isPlace(int orderIdx) {
    return orderIdx >= 0 && orderIdx < kPlaceCount;
}

}  // namespace quav
