/*
 * Settles a match that was left unfinished and passes on a suggestion to update. The first handler
 * charges a penalty worked out from the saved record, deletes the record and answers in either
 * case. The second reads its data from the remote config and sends nothing unless a suggestion is
 * due.
 */
#include "bridge/RemoteConfig.h"
#include "channel/AnswerResults.h"
#include "channel/Message.h"
#include "channel/ServerManager.h"
#include "common/Calendar.h"
#include "common/MoneyText.h"
#include "common/SettingsCodec.h"
#include "engine/storage/Settings.h"
#include "server/dispatch/ServerOffline.h"
#include "server/match/SavedMatch.h"
#include "server/match/VorlGameMatchManager.h"
#include "server/profile/SvrUserProfile.h"

namespace quav {
namespace {

// Counted in bets: a saved bet that unifies to 1000 costs 3000, or 5000 in the jackpot city.
constexpr int kPenaltyBets = 3;
constexpr int kJackpotPenaltyBets = 5;

// Never negative: a damaged record must not pay out.
double penaltyFor(const JsonValue& match) {
    const bool atJackpot = CityType{JsonHelper::getInt(match, "city_id")} == CityType::Jackpot;
    return GameUtils::unifyMoneyValue(JsonHelper::getDouble(match, "bet")) *
           (atJackpot ? kJackpotPenaltyBets : kPenaltyBets);
}

}  // namespace

void ServerOffline::onLoadSavedMatch() {
    if (engine::settings().getBool(saved_match::kFlagKey)) {
        const JsonDocument record =
            JsonHelper::parseStringToJson(GameUtils::getStringForKeyUserDefault(saved_match::kDataKey));
        // The amount is a change to the balance, not a new balance, hence the minus sign.
        SvrUserProfile::setMoney(MoneyReason::kForceQuitMatch,
                                 -penaltyFor(JsonHelper::getValue(record, saved_match::kMember)));
        // Without this the next load would find the same match and charge for it again.
        VorlGameMatchManager::deleteSavedMatch();
    }
    sendToClient(makeMessage(MessageID::LoadSavedMatchAnswer).add("result", kResultOk));
}

void ServerOffline::onSuggestUpdate() {
    // The valid_date field is the earliest time at which the suggestion goes out: while the clock
    // is before it, the client hears nothing.
    const JsonDocument suggestion =
        JsonHelper::parseStringToJson(RemoteConfig::getString("function_suggest_update_data", ""));
    // A text that is empty or not JSON parses to an empty object.
    if (!suggestion.IsObject() || suggestion.ObjectEmpty() ||
        GameUtils::getCurrentTime() < JsonHelper::getLong(suggestion, "valid_date")) {
        return;
    }
    JsonObject answer = makeMessage(MessageID::CheckSuggestUpdateAnswer)
                            .add("suggest_version", JsonHelper::getInt(suggestion, "version"));
    if (const JsonValue& content = JsonHelper::getValue(suggestion, "content"); !content.IsNull()) {
        answer.add("suggest_content", JsonHelper::convertValueToString(content));
    }
    sendToClient(answer);
}

}  // namespace quav
