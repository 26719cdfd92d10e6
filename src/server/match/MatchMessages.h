#pragma once

#include "channel/Message.h"
#include "channel/ServerManager.h"
#include "server/match/MatchState.h"

// The pieces that several messages of a match have in common.

namespace quav {

inline constexpr std::string_view kPlayerIndexKey = "player_index";

/// Starts a message about one seat.
JsonObject makeSeatMessage(MessageID id, int slot);

/// A seat's cards and money, and for the user the level.
JsonObject getPlayerDatasJson(const MatchState& state, const HandCard& seat);
/// Adds the player data of every seat.
void addAllPlayerData(JsonObject& message, const MatchState& state);

void addLayOffs(JsonObject& message, const std::vector<RuleGiveCard>& layOffs);
std::vector<RuleGiveCard> readLayOffs(const JsonValue& message);

}  // namespace quav
