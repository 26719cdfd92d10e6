/*
 * Reads one seat's row of the settlement into a PlayerResultData, key by key.
 */
#include "table/PlayerResultData.h"

#include "common/JsonHelper.h"

namespace quav {

// The result type is made straight from the server's number, so the values of VorlResultType have
// to stay in step with those the settlement sends. The melds come as a list of card lists, the
// hand and the taken cards as flat lists.
PlayerResultData PlayerResultData::fromJson(const JsonValue& row) {
    return {
        .player_index = JsonHelper::getInt(row, "player_index"),
        .is_user = JsonHelper::getBool(row, "is_user"),
        .money = JsonHelper::getDouble(row, "money"),
        .level = JsonHelper::getInt(row, "level"),
        .level_exp = JsonHelper::getInt(row, "level_exp"),
        .next_exp = JsonHelper::getInt(row, "next_exp"),
        .reward_money = JsonHelper::getDouble(row, "reward_money"),
        .win_order = JsonHelper::getInt(row, "win_order"),
        .result_type = VorlResultType{JsonHelper::getInt(row, "result_type")},
        .list_combination = JsonHelper::getIntLists(row, "list_combination"),
        .hand_cards = JsonHelper::getInts(row, "hand_cards"),
        .take_cards = JsonHelper::getInts(row, "take_cards"),
    };
}

}  // namespace quav
