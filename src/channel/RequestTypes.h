#pragma once

#include <vector>

// What the requests carry besides plain numbers and texts.

namespace quav {

/// Cards that the user lays off onto one shown meld.
struct PointGiveServerDefine {
    std::vector<int> cards;
    int playerIndex = 0;       ///< The seat that owns the meld.
    int combinationIndex = 0;  ///< The meld's position among that seat's.
};

/// What the developer's card-forcing request asks for.
enum class CheatCardType { ForceCard = 1, CancelCard = 2, ClearAll = 3, SetFirstPlayer = 4 };

/// When the client wonders whether to ask for a rating.
enum class RatingOccasion { None = 0, BackInLobby = 1, EndOfMatch = 2 };

}  // namespace quav
