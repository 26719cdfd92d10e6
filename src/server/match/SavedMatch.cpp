/*
 * Keeps a record in the settings of the table a match belongs to, made of a flag and a small JSON
 * text, which finishMatch deletes once the match is settled.
 */
#include "server/match/SavedMatch.h"

#include "common/JsonObject.h"
#include "common/SettingsCodec.h"
#include "engine/storage/Settings.h"
#include "server/match/VorlGameMatchManager.h"

namespace quav {

// Holds the city, table and bet but no cards, turns or pot, so it identifies the table and cannot
// restore the play.
void VorlGameMatchManager::saveMatch(int city, int table, double bet) {
    const JsonObject match = JsonObject().add("city_id", city).add("table_id", table).add("bet", bet);
    engine::settings().setBool(saved_match::kFlagKey, true);
    GameUtils::setStringForKeyUserDefault(saved_match::kDataKey,
                                          JsonObject().add(saved_match::kMember, match).toString());
}

void VorlGameMatchManager::deleteSavedMatch() {
    engine::settings().setBool(saved_match::kFlagKey, false);
    GameUtils::setStringForKeyUserDefault(saved_match::kDataKey, "");
}

}  // namespace quav
