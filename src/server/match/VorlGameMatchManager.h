#pragma once

#include <functional>
#include <map>
#include <string>

#include "channel/MessageID.h"
#include "common/JsonFwd.h"
#include "common/NodeSingleton.h"
#include "engine/scene/Node.h"
#include "rules/RuleResultInfo.h"
#include "server/match/MatchState.h"

namespace quav {

/// The server's side of a table, from the user's joining to leaving: deals, offers each step of each turn,
/// judges the moves, plays for the computer players and settles. The client acknowledges every step of
/// every seat, so a match runs at the pace of its display. The body is spread over the Match*.cpp files.
class VorlGameMatchManager : public engine::Node, public NodeSingleton<VorlGameMatchManager> {
public:
    /// What each slot won or, if negative, paid.
    using Rewards = std::map<int, double>;

    /// Leaves the table without a word to the client.
    static void destroyInstance();

    bool init() override;

    MatchState& state() { return _state; }
    /// Null for a slot that the table does not have.
    HandCard* getHandCard(int slot) { return _state.hasSlot(slot) ? &_state.handCards[slot] : nullptr; }
    /// Empty for a slot without a computer player.
    SvrBotData getBotData(int slot) const;
    static bool isPlayerSlot(int slot) { return slot == kUserSlot; }
    static bool isBotSlot(int slot) { return slot > kUserSlot; }
    static engine::Color getTurnColor(int order);

    // The stay at the table.

    /// Replaces any earlier stay.
    void joinGame(const GameMatchBundle& bundle);
    void onMessage(MessageID id, const JsonDocument& request);
    void onKick();
    /// Answers, and destroys the instance.
    void endGame();

    // The record of an unfinished match, for which the next start charges a penalty.

    static void saveMatch(int city, int table, double bet);
    static void deleteSavedMatch();

    // The jackpot round.

    int newRound() { return ++_state.jackpotRound; }
    void resetRound();
    bool isJackpotWinConsecutiveEnd() const;
    /// The pot has been won.
    bool isJackpotEnd() const { return isJackpotWinConsecutiveEnd(); }
    /// `kNoSlot` without a streak.
    int getPlayerWinConsecutive() const;
    int getWinConsecutiveCount() const { return static_cast<int>(_state.jackpotStreak.size()); }
    void addWinConsecutive(int slot) { _state.jackpotStreak.push_back(slot); }
    void resetWinConsecutive() { _state.jackpotStreak.clear(); }

    // The three ways in which a match is settled.

    void logicEndMatch();
    void logicEndMatchInstance(int winner, VorlResultType type);
    /// `payer` fed the winner's third take, and pays for everybody.
    void logicEndMatchSpecial(int payer, int winner, VorlResultType type);

private:
    void leaveTable();
    static void sendMessageQuitMatch(int result);

    // MatchStart.cpp
    void onStartRequest();
    void startNewMatch();
    void onResetData();
    /// These two return the indexes of the new computer players.
    std::vector<int> seatBots();
    std::vector<int> replaceBrokeBots();
    std::vector<std::string> getCurrentAvatarChecked(int exceptSlot) const;
    void sendBotData(const std::vector<int>& indexes) const;
    void sendMatchInfo() const;
    void onDealCard();
    std::vector<CardList> dealHandsBySlot();
    bool shouldDealCardAgain(const std::vector<CardList>& handsBySlot) const;
    void sendHand(const HandCard& seat) const;

    // MatchTurns.cpp
    void onMatchLoop();
    void logicCheckInstantWinAfterDelCard();
    void declareInstantWin(HandCard& seat, const RuleResultInfo& win);
    void logicNextTurn();
    void logicPlayerTurnStep();
    void offerGetCard(const HandCard& seat);
    void offerThrowCard(const HandCard& seat);
    void offerShowCard(const HandCard& seat);
    void offerGiveCard(const HandCard& seat);
    void onStepShown(int slot, TurnStep step);
    bool endsWithInstantWin(HandCard& seat);

    // MatchActions.cpp
    /// Takes the discard if `from` is the previous seat and the rule allows it; else draws.
    void onMessagePlayerTurnStepGetCardAction(int actor, int from);
    void onMessagePlayerTurnStepThrowCardAction(int actor, CardValue card);
    void onMessagePlayerTurnStepShowCardAction(int actor, const MeldList& melds);
    void onMessagePlayerTurnStepGiveCardAction(int actor, const std::vector<RuleGiveCard>& layOffs);
    /// The previous seat's discard if `seat` may take it, else `kNoCard`.
    CardValue takeableCard(const HandCard& seat) const;

    // MatchBots.cpp
    void logicBotTurnStepGetCardAction(const HandCard& own, const HandCard* previous, CardValue offered);
    void logicBotTurnStepThrowCardAction(const HandCard& own);
    void logicBotTurnStepShowCardAction(const HandCard& own);
    void logicBotTurnStepGiveCardAction(const HandCard& own, const MeldsBySeat& shown);
    MeldList getShowCombinationSuggestion(const HandCard& own) const;
    void moveAfterThinking(std::function<void()> move);

    // MatchSettlement.cpp
    void addMoneyToSlot(int slot, double amount);
    float multiplierOf(int winner) const;
    /// Collects the losses in `rewards`, and enters there what the winner makes of them.
    void payWinner(int winner, Rewards& rewards);
    void finishMatch(double moneyBefore, bool isDraw);
    void sendMessageEndMatch(const Rewards& rewards, const std::vector<int>& ranking, float multiplier) const;
    void sendMessageEndMatchInstance(const Rewards& rewards, int winner, VorlResultType type) const;
    void sendMessageEndMatchSpecial(const Rewards& rewards, int payer, int winner, VorlResultType type) const;

    // MatchJackpot.cpp
    /// Tells the client when the money is short of the fee.
    bool checkMoneyJackpot(double money) const;
    void onJackpot();
    void fillJackpot();
    void extendStreak(int winner);
    void claimJackpot();
    void sendGiveJackpot() const;
    void sendJackpot(bool consecutiveFound, bool reset) const;
    static void sendRoundJackpot();

    MatchState _state;
};

}  // namespace quav
