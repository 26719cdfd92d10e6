#pragma once

// The four places on the screen. Messages name seats by slot; GPVorlSlotManager turns a slot into a place.

namespace quav {

inline constexpr int kUserPlace = 0;
inline constexpr int kRightPlace = 1;
inline constexpr int kTopPlace = 2;
inline constexpr int kLeftPlace = 3;
inline constexpr int kPlaceCount = 4;

constexpr bool isPlace(int place) {
    return place >= 0 && place < kPlaceCount;
}

}  // namespace quav
