/*
 * Decides whether the user may sit at a table and, if so, starts a match there. Ticket and join
 * requests share one admission check. The ticket only reports the range of bets and the bonus,
 * while a join also checks the bet, fixes the terms in a GameMatchBundle and hands them to the
 * match manager.
 */
#include <algorithm>
#include <cmath>

#include "channel/AnswerResults.h"
#include "channel/Message.h"
#include "channel/ServerManager.h"
#include "server/dispatch/ServerOffline.h"
#include "server/match/SvrHelper.h"
#include "server/match/SvrJackpot.h"
#include "server/match/VorlGameMatchManager.h"
#include "server/profile/SvrUserProfile.h"
#include "server/services/SvrShop.h"

namespace quav {
namespace {

// Stands in for a field the request lacks. As a bet it lies below kMinBet, so a join without a bet
// is refused.
constexpr int kMissing = -1;
constexpr int kStandardRule = 0;
constexpr double kMinBet = 1;
constexpr double kMaxShareOfMoney = 0.5;
constexpr double kPlainWinnings = 1;

// Ownership and seats come first, so BelowJackpotMinimum is given only for a place the user could
// otherwise enter. Money equal to the minimum is enough.
Admission admit(int city, int table, double money) {
    // A damaged list of purchases can name a place that has no seats.
    if (!SvrShop::isBuyCity(city) || !SvrShop::isBuyTable(table) ||
        SvrUserProfile::getNumberPlayer(CityType{city}) == 0) {
        return Admission::Refused;
    }
    const bool tooPoor = CityType{city} == CityType::Jackpot && money < s_jackpotRequire.requireMoneyMinimum;
    return tooPoor ? Admission::BelowJackpotMinimum : Admission::Granted;
}

void addAdmission(JsonObject& answer, Admission admission) {
    if (admission == Admission::BelowJackpotMinimum) {
        answer.add("require", s_jackpotRequire.requireMoneyMinimum);
    }
    answer.add("result", admission);
}

float luckyBonusOf(int table) {
    return static_cast<float>(SvrShop::getTableByID(table).bonus);
}

GameMatchBundle makeBundle(int city, int table, double bet, double money) {
    GameMatchBundle bundle{.cityId = CityType{city}, .tableId = table, .bet = bet};
    // The user's own seat is taken off: a place for 4 gets 3 computer players.
    bundle.botCount = SvrUserProfile::getNumberPlayer(bundle.cityId) - bundle.userCount;
    bundle.multiplyBonuses = SvrHelper::getMatchBonus(SvrShop::getCityByID(city).bonus, luckyBonusOf(table));
    bundle.isJackpot = bundle.cityId == CityType::Jackpot;
    bundle.jackpotFee = bundle.isJackpot ? SvrJackpot::getGiveJackpotMoney(kStandardRule, money, bet) : 0;
    return bundle;
}

}  // namespace

void ServerOffline::onRequestTicket(int city, int table) {
    const double money = SvrUserProfile::getMoney();
    const SvrCity place = SvrShop::getCityByID(city);
    JsonObject answer = makeMessage(MessageID::OpenTicketAnswer);
    addAdmission(answer, admit(city, table, money));
    // The upper limit is half the money, rounded, but never under the smallest bet: 1001 gives
    // 501, and 0 still gives 1.
    sendToClient(
        answer.add("city_id", place.id)
            .add("min_bet", kMinBet)
            .add("max_bet", std::max(std::round(money * kMaxShareOfMoney), kMinBet))
            .add("lucky_bonus", SvrHelper::getCityTotalMultiplyBonus(place.bonus, luckyBonusOf(table))));
}

void ServerOffline::onRequestJoinCity(const JsonDocument& request) {
    const int city = JsonHelper::getInt(request, "city_id", kMissing);
    const int table = JsonHelper::getInt(request, "table_id", kMissing);
    // Cut to a whole number before the check, as the bundle requires one: 2.9 plays as 2, and 0.9
    // becomes 0 and is refused.
    const double bet = std::trunc(JsonHelper::getDouble(request, "bet", kMissing));
    const double money = SvrUserProfile::getMoney();
    matchManager = VorlGameMatchManager::getInstance();

    const Admission admission =
        bet >= kMinBet && bet <= money ? admit(city, table, money) : Admission::Refused;
    JsonObject answer = makeMessage(MessageID::FlightNowAnswer);
    // A user below the jackpot minimum gets the terms back along with the required money, but no
    // match starts.
    if (admission != Admission::Refused) {
        answer.add("city_id", city).add("table_id", table).add("bet", bet).add("bonus", kPlainWinnings);
    }
    if (admission == Admission::Granted) {
        const GameMatchBundle bundle = makeBundle(city, table, bet, money);
        if (bundle.isJackpot) {
            // Written before joinGame, so that the shared jackpot settings already hold this
            // match's fee when it begins. Joining another place leaves the old value there.
            s_jackpotRequire.giveJackpotMoney = bundle.jackpotFee;
        }
        matchManager->joinGame(bundle);
        answer.add("jackpot", bundle.isJackpot);
    }
    addAdmission(answer, admission);
    sendToClient(answer);
}

}  // namespace quav
