// At a jackpot table every seat pays a fee before each match, and enough wins in a row take the pot.

#include "channel/AnswerResults.h"
#include "common/MoneyText.h"
#include "server/dispatch/ServerOffline.h"
#include "server/match/MatchMessages.h"
#include "server/match/SvrJackpot.h"
#include "server/match/VorlGameMatchManager.h"
#include "server/profile/LevelProgress.h"
#include "server/profile/MoneyReason.h"
#include "server/profile/SvrLevel.h"
#include "server/profile/SvrUserProfile.h"

namespace quav {
namespace {

// Multiplied by the round in which the pot is won: a pot claimed in round 6 gives 6 * 2 = 12
// points.
constexpr int kExperiencePerRound = 2;

// Unlike the winnings of a match, this money does not count towards the user's gain in bets.
void addJackpotMoney(MatchState& state, int slot, const char* reason, double amount) {
    // The amount is a change, not a new balance, so a fee comes in negative. The reason goes no
    // further than the user's profile; a bot's balance is just adjusted.
    if (slot == kUserSlot) {
        SvrUserProfile::setMoney(reason, amount);
    } else {
        state.bot(slot).money = GameUtils::unifyMoneyValue(state.bot(slot).money + amount);
    }
}

JsonObject describeBalance(const MatchState& state, int slot) {
    return JsonObject().add("slot_index", slot).add("money", state.moneyOf(slot));
}

}  // namespace

// Leaves the streak alone, so onResetData clears that separately.
void VorlGameMatchManager::resetRound() {
    _state.jackpotRound = 0;
    _state.jackpotPot = 0;
}

// An exact match: with 3 wins required, a count of 2 or 4 answers false.
bool VorlGameMatchManager::isJackpotWinConsecutiveEnd() const {
    return getWinConsecutiveCount() == SvrJackpot::getJackpotRequire().consecutive;
}

// Any entry would do, since the streak holds one slot repeated. Without a streak the answer is
// kNoSlot.
int VorlGameMatchManager::getPlayerWinConsecutive() const {
    return _state.jackpotStreak.empty() ? kNoSlot : _state.jackpotStreak.front();
}

// A new winner must clear the old streak first, or it would hold two slots. With {2, 2}, another
// win of slot 2 gives {2, 2, 2}, while a win of slot 0 gives {0}.
void VorlGameMatchManager::extendStreak(int winner) {
    if (getPlayerWinConsecutive() != winner) {
        resetWinConsecutive();
    }
    addWinConsecutive(winner);
}

// More than a test: a refusal is also sent to the client. A balance equal to the fee is enough.
bool VorlGameMatchManager::checkMoneyJackpot(double money) const {
    const double fee = _state.matchBundle.jackpotFee;
    if (money < fee) {
        sendToClient(makeMessage(MessageID::CheckJackpotMoney)
                         .add("result", JackpotRefusal::CannotPayFee)
                         .add("require", fee));
    }
    return money >= fee;
}

// The fees must be taken first, because the two messages after it report the balances and the pot
// as they stand when sent.
void VorlGameMatchManager::onJackpot() {
    fillJackpot();
    sendGiveJackpot();
    sendJackpot(false, false);
    sendRoundJackpot();
}

void VorlGameMatchManager::fillJackpot() {
    for (const int slot : _state.matchSeats) {
        // The pot is added to, not set, so it grows from match to match until resetRound. Four
        // seats with a fee of 100 add 400 each time.
        _state.jackpotPot += _state.matchBundle.jackpotFee;
        addJackpotMoney(_state, slot, MoneyReason::kJackpot, -_state.matchBundle.jackpotFee);
    }
}

// Needs a streak, as the winner is read from it. The pot and the round keep their values here, for
// the message below and until onResetData clears them.
void VorlGameMatchManager::claimJackpot() {
    const int winner = getPlayerWinConsecutive();
    addJackpotMoney(_state, winner, MoneyReason::kHitPot, _state.jackpotPot);
    // Taken after the payment, so that the balance includes the pot.
    JsonObject claim = describeBalance(_state, winner);
    if (isPlayerSlot(winner)) {
        // The experience goes in before the level is described, so the claim carries the level
        // that results from it.
        SvrLevel::addLevelExp(kExperiencePerRound * _state.jackpotRound);
        ServerOffline::_winJackpotRound = _state.jackpotRound;
        LevelProgress::ofUser().addTo(claim);
    }
    // The one claim is wrapped as a list, the same shape that sendGiveJackpot gives its players.
    sendToClient(makeMessage(MessageID::ClaimJackpot)
                     .add("players", std::span(&claim, 1))
                     .add("round_jackpot", _state.jackpotPot)
                     .add("round_index", _state.jackpotRound));
}

void VorlGameMatchManager::sendGiveJackpot() const {
    sendToClient(
        JsonObject()
            .add("players", _state.matchSeats, [this](int slot) { return describeBalance(_state, slot); })
            .add(kMessageIdKey, MessageID::GiveJackpot));
}

// Both flags are false when the fees are paid. After a match exactly one is true: consecutiveFound
// for a win, reset for a draw.
void VorlGameMatchManager::sendJackpot(bool consecutiveFound, bool reset) const {
    sendToClient(makeMessage(MessageID::JackpotRoundInfo)
                     .add("round_jackpot", _state.jackpotPot)
                     .add("round_index", _state.jackpotRound)
                     .add("win_slot_index", getPlayerWinConsecutive())
                     .add("consecutive", getWinConsecutiveCount())
                     .add("consecutive_found", consecutiveFound)
                     .add("reset_jackpot", reset));
}

void VorlGameMatchManager::sendRoundJackpot() {
    sendToClient(makeMessage(MessageID::RoundJackpot));
}

}  // namespace quav
