#pragma once

// A slot is the number by which the server and every message name a seat.

namespace quav {

inline constexpr int kUserSlot = 0;
inline constexpr int kNoSlot = -1;

}  // namespace quav
