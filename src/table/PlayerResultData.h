#pragma once

#include "common/JsonFwd.h"
#include "rules/CardValue.h"
#include "rules/VorlResultType.h"

namespace quav {

/// How a match ended for one seat; the fields are named after the keys of the settlement.
/// As constructed it stands for nobody, like the winner of a draw.
struct PlayerResultData {
    static PlayerResultData fromJson(const JsonValue& row);

    int player_index = -1;  ///< The seat's slot.
    bool is_user = false;
    double money = 0;  ///< After the settlement, like the three below.
    int level = 0;
    int level_exp = 0;
    int next_exp = 0;
    double reward_money = 0;  ///< Negative when paid.
    int win_order = 0;        ///< 0 for the first, or kUnranked.
    VorlResultType result_type = VorlResultType::Mom;
    MeldList list_combination;
    CardList hand_cards;
    CardList take_cards;
};

}  // namespace quav
