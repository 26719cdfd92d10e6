/*
 * Builds the JSON parts that the messages of a match share, and reads lay-offs back out of a
 * message. The player data is put together from the seat's cards and from the balance in
 * MatchState, and serves both the full list of seats and the results at the end of a match.
 * Lay-offs are written and read with the same keys, so both directions change together.
 */
#include "server/match/MatchMessages.h"

#include "server/profile/LevelProgress.h"

namespace quav {
namespace {

constexpr std::string_view kLayOffsKey = "give_card_data";
constexpr std::string_view kLayOffCardsKey = "give_card_values";
constexpr std::string_view kLayOffSeatKey = "give_card_player_index";
constexpr std::string_view kLayOffMeldKey = "give_card_player_combination_index";
constexpr int kNoMeld = -1;

}  // namespace

JsonObject makeSeatMessage(MessageID id, int slot) {
    return makeMessage(id).add(kPlayerIndexKey, slot);
}

JsonObject getPlayerDatasJson(const MatchState& state, const HandCard& seat) {
    JsonObject data;
    // The balance is read at the time of the call, so a message that should show the outcome of a
    // payment has to be built after it.
    data.add(kPlayerIndexKey, seat.slot)
        .add("is_user", seat.isUser)
        .add("money", state.moneyOf(seat.slot))
        .add("hand_cards", seat.hand)
        .add("throw_cards", seat.thrownCards)
        .add("take_cards", seat.getTakeCards())
        .add("list_combination", seat.shownMelds);
    (seat.isUser ? LevelProgress::ofUser() : LevelProgress{}).addTo(data);
    return data;
}

void addAllPlayerData(JsonObject& message, const MatchState& state) {
    message.add("list_player_data", state.handCards,
                [&state](const HandCard& seat) { return getPlayerDatasJson(state, seat); });
}

void addLayOffs(JsonObject& message, const std::vector<RuleGiveCard>& layOffs) {
    // Position is the seat that receives the cards, and combinationIndex the meld there that they
    // join.
    message.add(kLayOffsKey, layOffs, [](const RuleGiveCard& layOff) {
        return JsonObject()
            .add(kLayOffCardsKey, layOff.cards)
            .add(kLayOffSeatKey, layOff.position)
            .add(kLayOffMeldKey, layOff.combinationIndex);
    });
}

std::vector<RuleGiveCard> readLayOffs(const JsonValue& message) {
    std::vector<RuleGiveCard> layOffs;
    for (const JsonValue& item : JsonHelper::getArray(message, kLayOffsKey)) {
        // An entry that lacks its seat or meld is kept, with kNoSlot or kNoMeld in the gap, so the
        // caller has to check both before using them as indexes.
        layOffs.emplace_back(JsonHelper::getInt(item, kLayOffSeatKey, kNoSlot),
                             JsonHelper::getInt(item, kLayOffMeldKey, kNoMeld),
                             JsonHelper::getInts(item, kLayOffCardsKey));
    }
    return layOffs;
}

}  // namespace quav
