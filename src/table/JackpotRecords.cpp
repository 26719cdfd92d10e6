/*
 * Builds the two jackpot records from server JSON, each in a single aggregate return, with the
 * screen place of a claim looked up on the way.
 */
#include "table/JackpotRecords.h"

#include "common/JsonHelper.h"
#include "table/GPVorlSlotManager.h"

namespace quav {

JackpotRoundInfo JackpotRoundInfo::fromJson(const JsonValue& message) {
    return {
        .round = JsonHelper::getInt(message, "round_index"),
        .pot = JsonHelper::getDouble(message, "round_jackpot"),
        .leader = JsonHelper::getInt(message, "win_slot_index", kNoSlot),
        .streak = JsonHelper::getInt(message, "consecutive"),
        .streakGrew = JsonHelper::getBool(message, "consecutive_found"),
        .streakBroken = JsonHelper::getBool(message, "reset_jackpot"),
    };
}

// The slot is read first because the place is derived from it through GPVorlSlotManager. The place
// is fixed at that moment, so it does not follow a later change in how slots map to places.
VorlJackpotInfo VorlJackpotInfo::fromJson(const JsonValue& player) {
    const int slot = JsonHelper::getInt(player, "slot_index", kNoSlot);
    return {
        .slot = slot,
        .place = GPVorlSlotManager::getInstance()->getSlotOrderIdx(slot),
        .money = JsonHelper::getDouble(player, "money"),
        .level = JsonHelper::getInt(player, "level"),
        .levelExp = JsonHelper::getInt(player, "level_exp"),
        .nextLevelExp = JsonHelper::getInt(player, "next_exp"),
    };
}

}  // namespace quav
