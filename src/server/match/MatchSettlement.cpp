// Who pays whom. Amounts are whole numbers in doubles, which hold every amount of money exactly.

#include <algorithm>
#include <cmath>

#include "channel/AnswerResults.h"
#include "common/MoneyText.h"
#include "common/Numbers.h"
#include "server/dispatch/ServerOffline.h"
#include "server/match/MatchMessages.h"
#include "server/match/VorlGameMatchManager.h"
#include "server/profile/MoneyReason.h"
#include "server/profile/SvrLevel.h"
#include "server/profile/SvrUserProfile.h"

namespace quav {
namespace {

using Rewards = VorlGameMatchManager::Rewards;

// Owed by a loser without a meld whatever its place, in bets.
constexpr int kBetsForNoMeld = 4;
constexpr int kBetsForInstantWin = 5;
constexpr int kBetsForPerfectWin = 10;
constexpr int kExperienceForWin = 10;

// The win_order values for matches that end at once. In a match played to the end the place in the
// ranking is sent instead, where 0 is the winner too.
constexpr int kWinnerOrder = 0;
constexpr int kLoserOrder = 1;
constexpr int kPayerForAllOrder = 2;

struct Standing {
    int winOrder;
    VorlResultType type;
};

// With a bet of 100, UTron costs 1000, any other instant win 500, and a type that is no instant
// win 100.
int betsFor(VorlResultType type) {
    if (!isInstantWin(type)) {
        return 1;
    }
    return type == VorlResultType::UTron ? kBetsForPerfectWin : kBetsForInstantWin;
}

// Fewest points first. The order in which these exchanges leave equal scores is part of the game.
std::vector<int> rankByPoints(const MatchState& state) {
    // Starts from the seat that is first in the current round, which matters because the exchanges
    // below depend on the starting order.
    std::vector<int> ranking = state.playOrder;
    std::rotate(ranking.begin(), ranking.begin() + state.roundStartIndex, ranking.end());
    const auto points = [&state](int slot) { return state.handCards[slot].getHandCardTotalPoint(); };
    for (auto place = ranking.begin(); place != ranking.end(); ++place) {
        for (auto later = place + 1; later != ranking.end(); ++later) {
            // Equal scores are not exchanged directly, yet can still change order. With A 5, B 5,
            // C 3, C swaps with A, giving C, B, A: B now stands before A. A stable sort would give
            // C, A, B and so change who pays more.
            if (points(*later) < points(*place)) {
                std::iter_swap(place, later);
            }
        }
    }
    return ranking;
}

// Gives every slot an entry, which payWinner walks through and sendResults looks up.
Rewards nothingYet(const MatchState& state) {
    Rewards rewards;
    for (const HandCard& seat : state.handCards) {
        rewards[seat.slot] = 0;
    }
    return rewards;
}

// Call it after the money has moved, because each seat's balance is read while the message is
// built. The caller supplies the standing, as each kind of ending ranks the seats in its own way.
void sendResults(const MatchState& state, const Rewards& rewards, float multiplier,
                 const std::function<Standing(const HandCard&)>& standingOf) {
    const auto describe = [&](const HandCard& seat) {
        const Standing standing = standingOf(seat);
        return getPlayerDatasJson(state, seat)
            .add("reward_money", rewards.at(seat.slot))
            .add("win_order", standing.winOrder)
            .add("result_type", standing.type);
    };
    sendToClient(makeMessage(MessageID::EndMatch)
                     .add("bonus", multiplier)
                     .add("list_player_data", state.handCards, describe));
}

// A gain of 0, as in a draw or when another seat pays for all, leaves both streaks and both counts
// as they were. The streaks are passed on to the next deal.
void recordUserResult(double gain) {
    if (gain > 0) {
        ++ServerOffline::_consecutiveWin;
        ServerOffline::_consecutiveLose = 0;
        SvrUserProfile::setCountWinMatchUser(saturatingAdd(SvrUserProfile::getCountWinMatchUser(), 1));
    } else if (gain < 0) {
        ServerOffline::_consecutiveWin = 0;
        ++ServerOffline::_consecutiveLose;
        SvrUserProfile::setCountLoseMatchUser(saturatingAdd(SvrUserProfile::getCountLoseMatchUser(), 1));
    }
}

}  // namespace

void VorlGameMatchManager::logicEndMatch() {
    // Read before any payment, since finishMatch works out the user's gain from the difference.
    const double moneyBefore = SvrUserProfile::getMoney();
    const std::vector<int> ranking = rankByPoints(_state);
    const int winner = ranking.front();
    const bool isDraw = !_state.handCards[winner].hasShown();
    Rewards rewards = nothingYet(_state);
    // If even the best seat has shown nothing, nobody has. All rewards then stay 0, payWinner is
    // skipped, and the same seat starts the next match.
    if (!isDraw) {
        // Seats without a meld rank last, so the others' places are the bets they owe.
        for (int place = 1; place < std::ssize(ranking); ++place) {
            const HandCard& loser = _state.handCards[ranking[place]];
            // With a bet of 100, the seats at places 1 and 2 owe 100 and 200, and one without a
            // meld owes 400, so the winner's share before the multiplier is 700.
            rewards[loser.slot] = -(loser.hasShown() ? place : kBetsForNoMeld) * _state.matchBundle.bet;
        }
        payWinner(winner, rewards);
    }
    // Follows payWinner, so that the balances in the message include the result.
    sendMessageEndMatch(rewards, ranking, isDraw ? 1 : multiplierOf(winner));
    finishMatch(moneyBefore, isDraw);
}

void VorlGameMatchManager::logicEndMatchInstance(int winner, VorlResultType type) {
    const double moneyBefore = SvrUserProfile::getMoney();
    Rewards rewards = nothingYet(_state);
    for (auto& [slot, reward] : rewards) {
        // The winner's entry must be 0, because payWinner treats each entry as a loss. At 5 bets
        // of 100, three losers pay 500 each and bring in 1500.
        reward = slot == winner ? 0 : -betsFor(type) * _state.matchBundle.bet;
    }
    payWinner(winner, rewards);
    sendMessageEndMatchInstance(rewards, winner, type);
    finishMatch(moneyBefore, false);
}

void VorlGameMatchManager::logicEndMatchSpecial(int payer, int winner, VorlResultType type) {
    const double moneyBefore = SvrUserProfile::getMoney();
    Rewards rewards = nothingYet(_state);
    // The payer takes over what all the losers would have owed: with four seats, 5 bets and a bet
    // of 100, that is 3 * 5 * 100 = 1500. The other losers stay at 0.
    rewards[payer] = -(_state.seatCount() - 1) * betsFor(type) * _state.matchBundle.bet;
    payWinner(winner, rewards);
    sendMessageEndMatchSpecial(rewards, payer, winner, type);
    finishMatch(moneyBefore, false);
}

// Expects losses as negative amounts and 0 for the winner. It moves the money, completes the
// winner's entry for the message, and must run before finishMatch, which looks at the streak
// extended here.
void VorlGameMatchManager::payWinner(int winner, Rewards& rewards) {
    double sum = 0;
    for (const auto& [slot, loss] : rewards) {
        addMoneyToSlot(slot, loss);
        sum -= loss;
    }
    // The multiplier raises the winnings without charging the losers more. Losses of 333 at a
    // multiplier of 1.25 give 416.25, cut to 416 to keep amounts whole.
    const double winnings = std::trunc(sum * multiplierOf(winner));
    rewards[winner] += winnings;
    addMoneyToSlot(winner, winnings);
    if (isPlayerSlot(winner)) {
        SvrLevel::addLevelExp(kExperienceForWin);
    }
    // The winner opens the next match; onDealCard reads this.
    _state.firstSeat = winner;
    if (_state.matchBundle.isJackpot) {
        extendStreak(winner);
    }
}

// The bonus belongs to the user, so a winning bot gets exactly what the losers paid.
float VorlGameMatchManager::multiplierOf(int winner) const {
    return isPlayerSlot(winner) ? _state.bonusMultiplier : 1;
}

void VorlGameMatchManager::addMoneyToSlot(int slot, double amount) {
    if (isPlayerSlot(slot)) {
        // Adds up the user's result in bets since startNewMatch set it to 0: losing 200 at a bet
        // of 100 adds -2. The bet is a divisor here and must not be 0.
        ServerOffline::_winBetMultiple =
            static_cast<float>(amount / _state.matchBundle.bet + ServerOffline::_winBetMultiple);
        SvrUserProfile::setMoney(MoneyReason::kInGame, amount);
    } else {
        _state.bot(slot).money = GameUtils::unifyMoneyValue(_state.bot(slot).money + amount);
    }
}

// The order matters. A draw clears the streak before it is reported, the pot is paid after that
// report, and the user's gain is taken last, so a pot just won is part of it. The jackpot fee is
// not, as it was paid before moneyBefore was read.
void VorlGameMatchManager::finishMatch(double moneyBefore, bool isDraw) {
    if (_state.matchBundle.isJackpot) {
        if (isDraw) {
            resetWinConsecutive();
        }
        sendJackpot(!isDraw, isDraw);
        if (isJackpotEnd()) {
            claimJackpot();
        }
    }
    recordUserResult(SvrUserProfile::getMoney() - moneyBefore);
    // In this phase onMatchLoop does nothing, so the match cannot be settled twice through it.
    _state.matchPhase = MatchPhase::Finished;
    deleteSavedMatch();
}

void VorlGameMatchManager::sendMessageEndMatch(const Rewards& rewards, const std::vector<int>& ranking,
                                               float multiplier) const {
    // In a draw no seat has shown a meld, so all of them are sent as unranked with Mom.
    sendResults(_state, rewards, multiplier, [&ranking](const HandCard& seat) -> Standing {
        if (!seat.hasShown()) {
            return {kUnranked, VorlResultType::Mom};
        }
        return {static_cast<int>(std::ranges::find(ranking, seat.slot) - ranking.begin()),
                VorlResultType::Normal};
    });
}

void VorlGameMatchManager::sendMessageEndMatchInstance(const Rewards& rewards, int winner,
                                                       VorlResultType type) const {
    sendResults(_state, rewards, multiplierOf(winner), [=](const HandCard& seat) {
        return seat.slot == winner ? Standing{kWinnerOrder, type}
                                   : Standing{kLoserOrder, VorlResultType::LoseToU};
    });
}

void VorlGameMatchManager::sendMessageEndMatchSpecial(const Rewards& rewards, int payer, int winner,
                                                      VorlResultType type) const {
    sendResults(_state, rewards, multiplierOf(winner), [=](const HandCard& seat) {
        if (seat.slot == winner) {
            return Standing{kWinnerOrder, type};
        }
        // The seat that pays for all gets its own order and type. The remaining seats count as
        // losers too, but their reward is 0.
        return seat.slot == payer ? Standing{kPayerForAllOrder, VorlResultType::Den}
                                  : Standing{kLoserOrder, VorlResultType::Covered};
    });
}

}  // namespace quav
