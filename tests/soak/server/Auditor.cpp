/*
 * Replays the money side of each table from the server's messages and compares the result with the
 * balances those messages report. onMessage passes each kind to its handler, which first checks
 * the reported amount against the rules, or books it as reported, and then compares the balances
 * through checkBalances. The bet, the pot, the takes and the multiplier carry over from one
 * message to the next, so messages must be passed on in the order they arrive. After messages that
 * deal or move cards, the whole deck is counted as well.
 */
#include "soak/server/Auditor.h"

#include <algorithm>

#include <fmt/core.h>

#include "common/Globals.h"
#include "common/JsonHelper.h"
#include "common/MoneyText.h"
#include "rules/CardSet.h"
#include "rules/RuleCommon.h"
#include "rules/RuleUtil.h"
#include "server/match/VorlGameMatchManager.h"
#include "server/profile/SvrUserProfile.h"
#include "soak/Soak.h"

namespace quav::soak {
namespace {

using enum VorlResultType;

constexpr const char* kDraw = "ending: draw";
constexpr const char* kExtraTurn = "extra turn";
constexpr const char* kPotClaim = "pot claim";
constexpr const char* kHardMatch = "match at the hard level";
constexpr const char* kMultipliedWin = "multiplied win";

const std::map<VorlResultType, std::string> kEndings = {
    {Normal, "ending: by points"}, {U, "ending: U"}, {UKhan, "ending: UKhan"}, {UTron, "ending: UTron"}};
const std::map<VorlResultType, std::string> kLosses = {{Normal, "loser: by points"},
                                                       {Mom, "loser: Mom"},
                                                       {LoseToU, "loser: LoseToU"},
                                                       {Den, "loser: Den"},
                                                       {Covered, "loser: Covered"}};

// The default of 0.5 is never whole, so a missing key fails the same test as a fractional amount
// and cannot pass for 0.
std::int64_t amount(const JsonValue& object, const char* key) {
    const double value = JsonHelper::getDouble(object, key, 0.5f);
    const auto whole = static_cast<std::int64_t>(value);
    if (static_cast<double>(whole) != value) {
        throw Fault(fmt::format("\"{}\" is missing or not a whole number in {}", key,
                                JsonHelper::convertValueToString(object)));
    }
    return whole;
}

VorlResultType resultOf(const JsonValue& player) {
    return VorlResultType{JsonHelper::getInt(player, "result_type")};
}

// What an answer's double carries of an exact amount: the amount itself wherever a double holds every whole
// number, up to 2^53, and beyond that the double nearest to it.
constexpr std::int64_t asCarried(std::int64_t exact) {
    return static_cast<std::int64_t>(static_cast<double>(exact));
}
constexpr std::int64_t kWholeInDouble = std::int64_t{1} << 53;
static_assert(asCarried(kWholeInDouble - 1) == kWholeInDouble - 1 &&
              asCarried(-kWholeInDouble) == -kWholeInDouble);
// Between 2^53 and 2^54 doubles lie 2 apart, so an odd amount falls halfway between two of them
// and goes to the one with the even mantissa, here the upper.
static_assert(asCarried(12'216'357'371'583'435) == 12'216'357'371'583'436);

int orderOf(const JsonValue& player) {
    return JsonHelper::getInt(player, "win_order");
}

int pointsOf(const JsonValue& player) {
    return RuleCommon::getScore(JsonHelper::getInts(player, "hand_cards"));
}

bool playedAllTurns(const JsonValue& player) {
    return JsonHelper::getArray(player, "throw_cards").size() == 4;
}

}  // namespace

// Enters each name with 0, so that an ending that never came up still shows in the tally instead
// of being absent.
Auditor::Auditor()
    : _tally{{kDraw, 0}, {kExtraTurn, 0}, {kPotClaim, 0}, {kHardMatch, 0}, {kMultipliedWin, 0}} {
    for (const auto& names : {kEndings, kLosses}) {
        for (const auto& [type, name] : names) {
            _tally[name] = 0;
        }
    }
}

void Auditor::readUserMoney() {
    _balances[kUserSlot] = static_cast<Money>(SvrUserProfile::getMoney());
}

void Auditor::onMessage(MessageID id, const JsonValue& message) {
    switch (id) {
        case MessageID::FlightNowAnswer: return onJoin(message);
        case MessageID::ListBot: return onNewBots(message);
        case MessageID::MatchInfo: return onMatchInfo(message);
        case MessageID::GiveJackpot: return onFees(message);
        case MessageID::ClaimJackpot: return onClaim(message);
        case MessageID::JackpotRoundInfo:
            return require(amount(message, "round_jackpot") == _pot, "the pot is not the sum of the fees");
        case MessageID::GetCardAnswer: onGetCard(message); return checkCards();
        case MessageID::EndMatch: onEndMatch(message); return checkCards();
        case MessageID::PlayerHandCard:
        case MessageID::ThrowCardAnswer:
        case MessageID::ShowCardAnswer:
        case MessageID::GiveCardAnswer: return checkCards();
        default: return;
    }
}

// A join starts a new table: the pot begins empty and the bet is the one all later prices are
// worked out from. Balances are kept.
void Auditor::onJoin(const JsonValue& answer) {
    require(JsonHelper::getInt(answer, "result") == 1, "a join was refused");
    _bet = amount(answer, "bet");
    _pot = 0;
    _inMatch = false;  // The last table may have been left just before its deal.
}

void Auditor::onNewBots(const JsonValue& message) {
    for (const JsonValue& bot : JsonHelper::getArray(message, "list_bot")) {
        // A bot's index is one less than its slot: index 0 is slot 1. An index outside the four
        // slots makes at() throw.
        _balances.at(JsonHelper::getInt(bot, "index") + 1) = amount(bot, "money");
    }
}

void Auditor::onMatchInfo(const JsonValue& message) {
    // The exchange tests the flag and sets it in one step; onEndMatch does the reverse, so
    // beginnings and ends must alternate.
    require(!std::exchange(_inMatch, true), "a match began inside another");
    _multiplier = amount(message, "bonus_multi");
    _takes = {};
}

void Auditor::onGetCard(const JsonValue& answer) {
    const int taker = JsonHelper::getInt(answer, "player_index");
    const int payer = JsonHelper::getInt(answer, "taken_player_index");
    // The price grows with each take by the same seat in a match: at a bet of 100 the first costs
    // 100, the second 200, the third 300. A draw from the pile costs nothing and leaves the count
    // alone, since the increment sits in the branch not evaluated.
    const Money price = payer == kNoSlot ? 0 : ++_takes.at(taker) * _bet;
    require(amount(answer, "reward_money") == price, "a take has the wrong price");
    if (payer != kNoSlot) {
        book(taker, price);
        book(payer, -price);
    }
    checkBalances(JsonHelper::getValue(answer, "list_player_data"), "player_index");
    _tally[kExtraTurn] += JsonHelper::getBool(answer, "rejoin_math") ? 1 : 0;
}

void Auditor::onEndMatch(const JsonValue& message) {
    // This also fails for an end that no MatchInfo came before.
    require(std::exchange(_inMatch, false), "a match was settled twice");
    ++_matchesEnded;
    const auto players = JsonHelper::getArray(message, "list_player_data");
    const int seats = static_cast<int>(players.size());
    // The winner is the seat with win_order 0. If there is none, find returns the end and the
    // index equals the number of seats, which marks a draw.
    const int winner = static_cast<int>(std::ranges::find(players, 0, orderOf) - players.begin());
    const bool isDraw = winner == seats;
    // The bonus counts only when the user wins; a computer player's win is always settled at 1.
    const Money multiplier = winner == kUserSlot ? _multiplier : 1;
    require(amount(message, "bonus") == multiplier, "the wrong multiplier is reported");

    Money collected = 0;
    for (int slot = 0; slot < seats; ++slot) {
        const JsonValue& player = players[slot];
        book(slot, amount(player, "reward_money"));
        // An instant win may end the match early; any other end needs four thrown cards from each
        // seat. isDraw has to be tested first, because in a draw players[winner] would lie past
        // the end.
        require(playedAllTurns(player) || (!isDraw && isInstantWin(resultOf(players[winner]))),
                "a match was counted before every seat had thrown four cards");
        if (isDraw) {
            require(resultOf(player) == Mom && amount(player, "reward_money") == 0, "a draw is not one");
        } else if (slot != winner) {
            const Money debt = debtOf(player, resultOf(players[winner]), seats);
            require(amount(player, "reward_money") == asCarried(-debt), "a loser pays the wrong amount");
            require(resultOf(player) != Normal || pointsOf(player) >= pointsOf(players[winner]),
                    "a loser has fewer points than the winner");
            // Sums the exact debts, not the amounts read back from the message, which may have
            // been rounded.
            collected += debt;
            ++_tally[kLosses.at(resultOf(player))];
        }
    }
    // The multiplier raises only what the winner receives, not what the losers pay. At a bet of
    // 100, losers in places 1, 2 and 3 pay 100, 200 and 300; the winner must get 600, or 1200 at a
    // multiplier of 2.
    if (!isDraw) {
        // Beyond 2^53 the server's sum of the rounded debts, and its product with the multiplier, round
        // again; rounding never crosses 2^53 itself.
        require(std::min(amount(players[winner], "reward_money"), kWholeInDouble) ==
                    std::min(collected * multiplier, kWholeInDouble),
                "the payments do not add up");
    }
    ++_tally[isDraw ? kDraw : kEndings.at(resultOf(players[winner]))];
    _tally[kHardMatch] +=
        VorlGameMatchManager::getInstance()->state().hardMode == BotHelper::kLevelHard ? 1 : 0;
    _tally[kMultipliedWin] += multiplier > 1 ? 1 : 0;
    checkBalances(JsonHelper::getValue(message, "list_player_data"), "player_index");
}

// At a bet of 100, place 2 owes 200 by points and Mom owes 400. Against U or UKhan, LoseToU owes
// 500, and against UTron 1000. Den pays for all the losers: with four seats and U that is 3 * 500
// = 1500, while a Covered loser owes nothing.
Auditor::Money Auditor::debtOf(const JsonValue& loser, VorlResultType winnerType, int seats) const {
    const Money instantLoss = (winnerType == UTron ? 10 : 5) * _bet;
    switch (resultOf(loser)) {
        case Normal: return orderOf(loser) * _bet;
        case Mom: return 4 * _bet;
        case LoseToU: return instantLoss;
        case Den: return (seats - 1) * instantLoss;
        case Covered: return 0;
        default: throw Fault("a loser has a winner's result");
    }
}

void Auditor::onFees(const JsonValue& message) {
    const auto fee = static_cast<Money>(s_jackpotRequire.giveJackpotMoney);
    for (const JsonValue& player : JsonHelper::getArray(message, "players")) {
        const int slot = JsonHelper::getInt(player, "slot_index");
        // Checked before booking, because book would stop the balance at 0 and hide the shortfall
        // while the pot still grew by the full fee.
        require(_balances.at(slot) >= fee, "a seat cannot pay its fee");
        book(slot, -fee);
        _pot += fee;
    }
    checkBalances(JsonHelper::getValue(message, "players"), "slot_index");
}

void Auditor::onClaim(const JsonValue& message) {
    const auto winners = JsonHelper::getArray(message, "players");
    require(winners.size() == 1 && amount(message, "round_jackpot") == _pot, "the claim is not the pot");
    // The exchange pays out the pot and empties it at once, so the next pot message has to start
    // from 0.
    book(JsonHelper::getInt(winners.front(), "slot_index"), std::exchange(_pot, 0));
    checkBalances(JsonHelper::getValue(message, "players"), "slot_index");
    ++_tally[kPotClaim];
}

// Keeps a balance between 0 and kMaxMoney. A seat with 300 that loses 500 ends at 0, and the
// missing 200 is not carried forward.
void Auditor::book(int slot, Money change) {
    _balances.at(slot) = std::clamp<Money>(_balances.at(slot) + change, 0, static_cast<Money>(kMaxMoney));
}

// The slot's key is a parameter because the messages name it differently: "player_index" in some,
// "slot_index" in others.
void Auditor::checkBalances(const JsonValue& players, const char* slotKey) const {
    for (const JsonValue& player : JsonHelper::elements(players)) {
        require(amount(player, "money") == _balances.at(JsonHelper::getInt(player, slotKey)),
                "a balance did not move by what was reported");
    }
}

void Auditor::checkStoredMoney() const {
    require(SvrUserProfile::getMoney() == static_cast<double>(_balances[kUserSlot]),
            "the stored money did not move by what was reported");
}

void Auditor::checkCards() {
    if (!VorlGameMatchManager::existingInstance()) {
        return;  // The user left in the very frame of the deal.
    }
    const MatchState& state = VorlGameMatchManager::getInstance()->state();
    MeldList places = {state.drawPile};
    // Melds are tested only while the match runs; once it is Finished, shown cards need not form
    // any, but they still count towards the deck.
    for (const HandCard& seat : state.handCards) {
        require(std::ranges::all_of(seat.shownMelds, RuleCommon::isCombination) ||
                    state.matchPhase == MatchPhase::Finished,
                "a shown meld is no meld");
        places.insert(places.end(),
                      {seat.hand, seat.getTakeCards(), seat.thrownCards, seat.getAllShowCards()});
    }
    const CardList cards = RuleUtil::flatten(places);
    // The count alone would let a doubled card stand in for a lost one, so the cards must also
    // make a valid set.
    require(cards.size() == kDeckSize && cardset::fromList(cards), "a card is lost or in two places");
}

}  // namespace quav::soak
