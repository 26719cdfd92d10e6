// From the start request to the deal.

#include <algorithm>
#include <numeric>

#include "channel/AdapterClientServer.h"
#include "common/Globals.h"
#include "engine/action/Actions.h"
#include "rules/RuleCard.h"
#include "server/dispatch/ServerOffline.h"
#include "server/match/DealBias.h"
#include "server/match/MatchMessages.h"
#include "server/match/SvrHelper.h"
#include "server/match/VorlGameMatchManager.h"
#include "server/profile/SvrUserProfile.h"

namespace quav {
namespace {

using namespace engine::actions;

// The time that the client has to show the match's terms, and the fees flying into the pot.
constexpr float kInfoSeconds = 0.5f;
// Added to kInfoSeconds, this puts the deal at a jackpot table 5 seconds after the terms are
// announced.
constexpr float kFeeSeconds = 4.5f;
// Keeps the search for acceptable hands finite: after 100 redeals the last hands stand.
constexpr int kMaxRedeals = 100;

}  // namespace

// At a jackpot table the check itself tells the client why it refuses, and the user stays. At an
// ordinary table too little money leads to onKick.
void VorlGameMatchManager::onStartRequest() {
    const double money = SvrUserProfile::getMoney();
    if (_state.matchBundle.isJackpot) {
        if (checkMoneyJackpot(money)) {
            startNewMatch();
        }
    } else if (money < kMinMoneyToPlay) {
        onKick();
    } else {
        startNewMatch();
    }
}

// Prepares the state at once and leaves the announcement, the fees and the deal to a timed
// sequence. The bonus multiplier is drawn inside that sequence, just before it is sent.
void VorlGameMatchManager::startNewMatch() {
    ++ServerOffline::_matchCountPerOneTimeEnterRoom;
    ServerOffline::_winBetMultiple = 0;
    ServerOffline::_winJackpotRound = 0;
    // Must come before the next two lines: it may clear the jackpot round, and it rebuilds
    // matchSeats with the bots alone. The user is then appended, and so pays the fee last.
    onResetData();
    _state.matchSeats.push_back(kUserSlot);
    newRound();

    const auto announce = [this] {
        _state.bonusMultiplier = SvrHelper::randomMultiplyBonus(_state.matchBundle.multiplyBonuses).ratio;
        sendMatchInfo();
        _state.matchPhase = MatchPhase::InfoSent;
    };
    ActionList matchSequence{call(announce), delay(kInfoSeconds)};
    if (_state.matchBundle.isJackpot) {
        // A user who asked to leave earlier in this frame has seen no fee, and must not pay one.
        matchSequence.push_back(
            call([] { AdapterClientServer::getInstance()->onProcessMessageFromClient(); }));
        matchSequence.push_back(call([this] { onJackpot(); }));
        matchSequence.push_back(delay(kFeeSeconds));
    }
    // Comes last on both kinds of table, so the fees are in the pot before any card is dealt.
    matchSequence.push_back(call([this] { onDealCard(); }));
    run(sequence(matchSequence));
}

// Clears the last match but keeps what spans several: the seated bots, the first seat and, while
// the jackpot is still running, the pot and the streak.
void VorlGameMatchManager::onResetData() {
    // Stops a start sequence still waiting from an earlier match, which would otherwise take fees
    // or deal cards into this one.
    stopAllActions();
    // What the client still sends about a match that was cut short must find none running.
    _state.matchPhase = MatchPhase::Joined;
    _state.currentTurnIndex = MatchState::kNoTurn;
    _state.previousTurnIndex = MatchState::kNoTurn;
    _state.stepActionDone = TurnStep::Begin;
    for (HandCard& seat : _state.handCards) {
        seat.reset();
    }
    // A claimed pot is cleared here and not at the claim. This precedes the check of the bots,
    // which may reset the streak by itself.
    if (_state.matchBundle.isJackpot && isJackpotEnd()) {
        resetRound();
        resetWinConsecutive();
    }
    // The first match at a table lists all bots, later ones just those replaced. Both helpers
    // return indexes into botDatas, which are one less than the slots.
    sendBotData(_state.botDatas.empty() ? seatBots() : replaceBrokeBots());
    _state.matchSeats.resize(_state.botDatas.size());
    // With three bots this gives the slots 1, 2, 3.
    std::iota(_state.matchSeats.begin(), _state.matchSeats.end(), kUserSlot + 1);
}

std::vector<int> VorlGameMatchManager::seatBots() {
    const GameMatchBundle& bundle = _state.matchBundle;
    _state.botDatas = SvrBotHelper::getBotInfo(bundle.botCount, bundle, getCurrentAvatarChecked(kNoSlot));
    // Sized by the bots received, not by the number asked for.
    std::vector<int> seated(_state.botDatas.size());
    std::iota(seated.begin(), seated.end(), 0);
    return seated;
}

std::vector<int> VorlGameMatchManager::replaceBrokeBots() {
    const GameMatchBundle& bundle = _state.matchBundle;
    std::vector<int> replaced;
    for (int slot = kUserSlot + 1; slot < _state.seatCount(); ++slot) {
        SvrBotData& bot = _state.bot(slot);
        // With a fee of 500, a bot holding 500 stays and one holding 499 goes. At an ordinary
        // table any amount above 0 is enough.
        if (bundle.isJackpot ? bot.money >= bundle.jackpotFee : bot.money > 0) {
            continue;
        }
        // The avatars of all other seats, the user's included, are handed over; the leaving bot's
        // own is left out.
        bot = SvrBotHelper::changeBot(bot, bundle, getCurrentAvatarChecked(slot));
        replaced.push_back(slot - 1);
        // The streak is stored by slot, so without this the newcomer would inherit the wins of the
        // bot it replaces.
        if (getPlayerWinConsecutive() == slot) {
            resetWinConsecutive();
        }
    }
    return replaced;
}

std::vector<std::string> VorlGameMatchManager::getCurrentAvatarChecked(int exceptSlot) const {
    std::vector<std::string> avatars;
    // The bound is inclusive because the user adds one slot: three bots occupy slots 1 to 3. Pass
    // kNoSlot to leave nobody out.
    for (int slot = kUserSlot; slot <= std::ssize(_state.botDatas); ++slot) {
        if (slot != exceptSlot) {
            avatars.push_back(isPlayerSlot(slot) ? SvrUserProfile::getAvatar() : getBotData(slot).avatar);
        }
    }
    return avatars;
}

void VorlGameMatchManager::sendBotData(const std::vector<int>& indexes) const {
    sendToClient(makeMessage(MessageID::ListBot).add("list_bot", indexes, [this](int index) {
        const SvrBotData& bot = _state.botDatas[index];
        return JsonObject()
            .add("index", index)
            .add("name", bot.name)
            .add("avata", bot.avatar)
            .add("money", bot.money);
    }));
}

void VorlGameMatchManager::sendMatchInfo() const {
    sendToClient(makeMessage(MessageID::MatchInfo)
                     .add("city_id", _state.matchBundle.cityId)
                     .add("table_id", _state.matchBundle.tableId)
                     .add("bet", _state.matchBundle.bet)
                     .add("bonus_multi", _state.bonusMultiplier));
}

void VorlGameMatchManager::onDealCard() {
    const CityType city = _state.matchBundle.cityId;
    const int seats = _state.seatCount();
    // Before anyone has won at this table, the user starts.
    const int first = _state.firstSeat == kNoSlot ? kUserSlot : _state.firstSeat;
    _state.matchPhase = MatchPhase::Dealt;
    _state.hardMode = DealBias::atCity(city).drawHardPlay() ? BotHelper::kLevelHard : BotHelper::kLevelNormal;
    // Has to be set before dealing, because dealHandsBySlot turns the hands by this slot.
    _state.firstSeat = first;
    _state.matchFirstSeat = first;
    _state.roundStartIndex = 0;

    std::vector<CardList> hands = dealHandsBySlot();
    for (int redeals = 0; redeals < kMaxRedeals && shouldDealCardAgain(hands); ++redeals) {
        hands = dealHandsBySlot();
    }

    // The turns go down the slots, while the hands go up.
    _state.playOrder.clear();
    for (int offset = 0; offset < seats; ++offset) {
        // With four seats and slot 1 first, the turns go 1, 0, 3, 2 and the hands are sent to 1,
        // 2, 3, 0. Adding seats keeps the left side of the remainder from going negative.
        _state.playOrder.push_back((first - offset + seats) % seats);
        HandCard& seat = _state.handCards[(first + offset) % seats];
        seat.hand = hands[seat.slot];
        sendHand(seat);
    }
    // Counted at the deal, so a match that is broken off afterwards counts as well.
    SvrUserProfile::addMatchCount(city, 1);
    // Cleared after the last redeal, so that every attempt of this deal sees the same value.
    ServerOffline::_getBonusGold = false;
}

std::vector<CardList> VorlGameMatchManager::dealHandsBySlot() {
    std::vector<CardList> hands = SvrHelper::checkDealCard(
        _state.matchBundle.cityId, ServerOffline::_getBonusGold, ServerOffline::_consecutiveWin,
        ServerOffline::_consecutiveLose, _state.drawPile);
    // The last hand dealt has ten cards and is the first seat's; the one before it is the next slot's.
    std::reverse(hands.begin(), hands.end());
    // Dealt as a, b, c, d, the hands are d, c, b, a after the reversal. With slot 1 first they
    // become a, d, c, b, so slot 1 holds d, the hand of ten, and slot 2 holds c.
    std::rotate(hands.begin(), hands.end() - _state.firstSeat, hands.end());
    return hands;
}

bool VorlGameMatchManager::shouldDealCardAgain(const std::vector<CardList>& handsBySlot) const {
    return DealBias::atCity(_state.matchBundle.cityId).drawDealAgain(handsBySlot);
}

void VorlGameMatchManager::sendHand(const HandCard& seat) const {
    // Sorts a copy for display; the seat's own hand stays in the order it was dealt.
    CardList sorted = seat.hand;
    RuleCard::sortAsc(sorted);
    if (seat.isUser) {
        // Despite its key, first_turn_index carries a slot and not an index into playOrder.
        sendToClient(makeMessage(MessageID::PlayerHandCard)
                         .add("hand_cards", sorted)
                         .add("first_turn_index", _state.matchFirstSeat));
    } else {
        sendToClient(makeMessage(MessageID::BotHandCard).add("bot_id", seat.slot).add("hand_cards", sorted));
    }
}

}  // namespace quav
