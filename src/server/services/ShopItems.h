#pragma once

#include <string>
#include <vector>

// What the shop sells. An id that is not in a catalogue looks up as a record of zeros.

namespace quav {

enum class ShopStatus { Locked = -1, Buyable = 0, Owned = 1 };

/// The nine table designs go by their id alone.
using TableType = int;

/// A multiplier of the user's winnings, and its probability as a fraction of 1.
struct SvrMultiplyBonus {
    float ratio = 0;
    float chance = 0;
};

/// A place of the lobby.
struct SvrCity {
    int id = 0;
    int purchase_price = 0;
    ShopStatus status = ShopStatus::Buyable;
    int bot_num = 0;
    std::vector<SvrMultiplyBonus> bonus;
    std::string name;
    std::vector<int> unlock_condition;  ///< The places that must be owned first.
};

/// A table design.
struct SvrTable {
    TableType id = 0;
    int purchase_price = 0;
    ShopStatus status = ShopStatus::Buyable;
    std::string name;
    double bonus = 0;  ///< The chance, 0 to 1, that a match's winnings are multiplied.
    std::vector<int> unlock_condition;
};

}  // namespace quav
