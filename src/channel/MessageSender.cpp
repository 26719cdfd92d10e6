/*
 * Turns each call into one JSON message: makeMessage puts in the id, chained add calls put in the
 * arguments, and send passes the result to the ClientManager. Nothing is returned and no state is
 * kept between calls, so an answer cannot come back through these methods. The key texts are part
 * of the protocol: a key changed here must change in the code that reads the message too.
 */
#include "channel/MessageSender.h"

#include "channel/ClientManager.h"
#include "channel/Message.h"

namespace quav {
namespace {

// A user id, not a seat, although kNoSlot has the same value. It stays on this side:
// requestCheatCards leaves the key out instead of sending it.
constexpr int kNoUser = -1;

// The request is mostly a temporary built in the caller's expression, so the reference holds only
// until this call returns.
void send(const JsonDocument& request) {
    ClientManager::getInstance()->sendMessage(request);
}

// Converts one element of the list in requestGiveCard. Cards {7, 8} for playerIndex 2 and
// combinationIndex 0 become give_card_player_index 2, give_card_player_combination_index 0 and
// give_card_values [7, 8].
JsonObject describeLayOff(const PointGiveServerDefine& layOff) {
    return JsonObject()
        .add("give_card_player_index", layOff.playerIndex)
        .add("give_card_player_combination_index", layOff.combinationIndex)
        .add("give_card_values", layOff.cards);
}

}  // namespace

void MessageSender::requestUserProfile(const std::string& where, int versionCode) {
    send(makeMessage(MessageID::UserProfileRequest).add("version_code", versionCode).add("where", where));
}

void MessageSender::requestOpenTicket(int city, int table) {
    send(makeMessage(MessageID::OpenTicketRequest).add("city_id", city).add("table_id", table));
}

// The bet is a double, like the other money amounts, and so holds whole numbers exactly up to
// 2^53, far beyond the range of an int.
void MessageSender::requestFlightNow(int city, int table, double bet) {
    send(
        makeMessage(MessageID::FlightNowRequest).add("city_id", city).add("table_id", table).add("bet", bet));
}

void MessageSender::requestUnlockCity(int city) {
    send(makeMessage(MessageID::UnlockCityRequest).add("city_id", city));
}

// No city goes along, unlike in requestOpenTicket, so the table number has to identify the table
// by itself.
void MessageSender::requestUnlockTable(int table) {
    send(makeMessage(MessageID::UnlockTableRequest).add("table_id", table));
}

void MessageSender::requestUserData() {
    send(makeMessage(MessageID::UserDataRequest));
}

void MessageSender::requestChangeName(const std::string& name) {
    send(makeMessage(MessageID::ChangeNameRequest).add("name", name));
}

// Only the path travels as text; the picture's own data is not part of the message.
void MessageSender::requestChangeProfilePicture(const std::string& path) {
    send(makeMessage(MessageID::ChangeProfilePictureRequest).add("img_path", path));
}

void MessageSender::requestBonusMoneyWatchVideo() {
    send(makeMessage(MessageID::BonusMoneyWatchVideoRequest));
}

void MessageSender::requestGoldBonus() {
    send(makeMessage(MessageID::GoldBonusRequest));
}

void MessageSender::requestShowGoldBonusPopup() {
    send(makeMessage(MessageID::ShowGoldBonusPopupRequest));
}

void MessageSender::requestVideoAdsMoney() {
    send(makeMessage(MessageID::VideoAdsMoneyRequest));
}

void MessageSender::requestLogInBonus() {
    send(makeMessage(MessageID::LogInBonusRequest));
}

void MessageSender::requestLoadSavedMatch() {
    send(makeMessage(MessageID::LoadSavedMatchRequest));
}

void MessageSender::requestHourlyBonus() {
    send(makeMessage(MessageID::HourlyBonusRequest));
}

void MessageSender::requestCheatCards(int userId, CheatCardType type, int card) {
    JsonObject request = makeMessage(MessageID::CheatCardsRequest);
    // With a real user, say 5, the message carries user_id 5; with -1 it has no such key. The
    // reader must therefore test for the key and not for -1. add changes the object in place,
    // which is why its result can be dropped here.
    if (userId != kNoUser) {
        request.add("user_id", userId);
    }
    send(request.add("card_id", card).add("type", type));
}

void MessageSender::requestCheckShowRatingPopup(RatingOccasion occasion) {
    send(makeMessage(MessageID::CheckShowRatingPopupRequest).add("rating_open_at", occasion));
}

void MessageSender::requestRatingSubmit(int stars) {
    send(makeMessage(MessageID::RatingSubmitRequest).add("rating_star", stars));
}

void MessageSender::requestCheckSuggestUpdate() {
    send(makeMessage(MessageID::CheckSuggestUpdateRequest));
}

void MessageSender::requestMailbox() {
    send(makeMessage(MessageID::MailboxRequest));
}

void MessageSender::requestClaimMailboxReward(const std::string& type, const std::string& id) {
    send(makeMessage(MessageID::ClaimMailboxRewardRequest).add("mailbox_type", type).add("mailbox_id", id));
}

void MessageSender::requestVideoRewardEnable() {
    send(makeMessage(MessageID::VideoRewardEnableRequest));
}

void MessageSender::requestVideoRewardInfo() {
    send(makeMessage(MessageID::VideoRewardInfoRequest));
}

// The flag is sent for false as well as for true, so the key is present in each claim.
void MessageSender::requestVideoRewardClaim(bool skipWaiting) {
    send(makeMessage(MessageID::VideoRewardClaimRequest).add("is_skip_waiting_phase", skipWaiting));
}

void MessageSender::requestVideoRewardSkip() {
    send(makeMessage(MessageID::VideoRewardSkipRequest));
}

void MessageSender::requestLocalNotificationData() {
    send(makeMessage(MessageID::LocalNotificationDataRequest));
}

void MessageSender::requestStartGame() {
    send(makeMessage(MessageID::StartGameRequest));
}

void MessageSender::requestQuitInGame() {
    send(makeMessage(MessageID::QuitInGameRequest));
}

void MessageSender::requestDealCardFinish() {
    send(makeMessage(MessageID::DealCardFinishRequest));
}

void MessageSender::requestBeginTurnFinish(int seat) {
    send(makeMessage(MessageID::BeginTurnFinishRequest).add("player_index", seat));
}

// Here player_index names where the card comes from, not who takes it: 2 asks for the last discard
// of seat 2, and kDrawFromPile puts -1 under the same key.
void MessageSender::requestGetCard(int seat) {
    send(makeMessage(MessageID::GetCardRequest).add("player_index", seat));
}

void MessageSender::requestGetCardDone(int seat) {
    send(makeMessage(MessageID::GetCardDoneRequest).add("player_index", seat));
}

void MessageSender::requestThrowCardDone(int seat) {
    send(makeMessage(MessageID::ThrowCardDoneRequest).add("player_index", seat));
}

// Carries the card but no seat, whereas requestThrowCardDone carries the seat but no card.
void MessageSender::requestThrowCard(int card) {
    send(makeMessage(MessageID::ThrowCardRequest).add("card_value", card));
}

void MessageSender::requestShowCardDone(int seat) {
    send(makeMessage(MessageID::ShowCardDoneRequest).add("player_index", seat));
}

// One inner list for each meld: {{1, 2, 3}, {7, 8, 9}} is sent as two combinations in a single
// message, in the order given.
void MessageSender::requestShowCard(const std::vector<std::vector<int>>& melds) {
    send(makeMessage(MessageID::ShowCardRequest).add("list_combination", melds));
}

void MessageSender::requestGiveCardDone(int seat) {
    send(makeMessage(MessageID::GiveCardDoneRequest).add("player_index", seat));
}

// All lay-offs go in one message. describeLayOff is passed along so that add can turn each struct
// into a JSON object.
void MessageSender::requestGiveCard(const std::vector<PointGiveServerDefine>& layOffs) {
    send(makeMessage(MessageID::GiveCardRequest).add("give_card_data", layOffs, describeLayOff));
}

}  // namespace quav
