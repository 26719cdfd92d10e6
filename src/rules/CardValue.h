#pragma once

#include <array>
#include <map>
#include <vector>

namespace quav {

/// One of the 52 cards: rank * 4 + suit. Rank 0 is the lowest, and a card is worth rank + 1 points.
using CardValue = int;
using CardList = std::vector<CardValue>;
using MeldList = std::vector<CardList>;
/// The melds on the table, by the seat that showed them.
using MeldsBySeat = std::map<int, MeldList>;

inline constexpr CardValue kNoCard = -1;
inline constexpr int kSuitCount = 4;
inline constexpr int kRankCount = 13;
inline constexpr int kDeckSize = kSuitCount * kRankCount;
inline constexpr int kMinMeldSize = 3;
/// What a player holds between turns.
inline constexpr int kHandSize = 9;
/// What a player holds after drawing or taking.
inline constexpr int kFullHandSize = kHandSize + 1;

using RankCounts = std::array<int, kRankCount>;
using SuitCounts = std::array<int, kSuitCount>;
using CardFlags = std::array<bool, kDeckSize>;

constexpr bool isCard(CardValue value) {
    return value >= 0 && value < kDeckSize;
}

}  // namespace quav
