#pragma once

#include <vector>

#include "rules/BotHelper.h"
#include "server/match/GameMatchBundle.h"
#include "server/match/HandCard.h"
#include "server/match/SvrBotHelper.h"

namespace quav {

enum class MatchPhase {
    Idle = 0,
    Joined = 1,
    InfoSent = 2,
    Dealt = 3,  ///< Until the client has shown the deal.
    CheckingInstantWin = 4,
    Playing = 5,
    Ending = 6,
    InstantEnd = 8,
    Finished = 9,
};

/// A turn runs Begin, GetCard, ThrowCard, and after the seat's fourth throw ShowCard and GiveCard.
enum class TurnStep { Begin = 0, GetCard = 1, ShowCard = 2, GiveCard = 3, ThrowCard = 4 };

/// Everything about one stay at a table: who sits there, the current match and the jackpot round.
struct MatchState {
    static constexpr int kNoTurn = -1;

    MatchPhase matchPhase = MatchPhase::Idle;
    GameMatchBundle matchBundle;
    /// By slot.
    std::vector<HandCard> handCards;
    /// By slot - 1.
    std::vector<SvrBotData> botDatas;
    /// A draw takes the last card.
    CardList drawPile;

    /// The slots in turn order. The three indexes below point into it.
    std::vector<int> playOrder;
    /// The seat that counts as the first of the round; every take moves it on.
    int roundStartIndex = 0;
    int currentTurnIndex = kNoTurn;
    int previousTurnIndex = kNoTurn;
    /// The last winner, who starts the next match.
    int firstSeat = kNoSlot;
    int matchFirstSeat = kNoSlot;
    TurnStep turnStep = TurnStep::Begin;
    /// The last step of this turn whose action has been made.
    TurnStep stepActionDone = TurnStep::Begin;

    int hardMode = BotHelper::kLevelNormal;
    /// Of the user's winnings.
    float bonusMultiplier = 1;

    /// The slots in the order in which they pay the jackpot fee.
    std::vector<int> matchSeats;
    /// One slot, once for each of its wins in a row.
    std::vector<int> jackpotStreak;
    int jackpotRound = 0;
    double jackpotPot = 0;

    int seatCount() const { return static_cast<int>(handCards.size()); }
    bool hasSlot(int slot) const { return slot >= 0 && slot < seatCount(); }
    /// The slot at that index of `playOrder`, counted on round the table; `kNoSlot` for `kNoTurn`.
    int slotAt(int turnIndex) const;
    int slotOnTurn() const { return slotAt(currentTurnIndex); }
    int previousSlot() const { return slotAt(previousTurnIndex); }
    /// Requires a seat on turn.
    HandCard& seatOnTurn() { return handCards[slotOnTurn()]; }
    /// Requires the slot of a computer player.
    SvrBotData& bot(int slot) { return botDatas[slot - 1]; }
    /// The user's is the profile's.
    double moneyOf(int slot) const;
    MeldsBySeat shownMeldsBySeat() const;

    /// That seat is on turn and has been offered that step.
    bool isAt(int slot, TurnStep step) const;
    /// It has also not made the step's action yet.
    bool mayAct(int slot, TurnStep step) const { return isAt(slot, step) && stepActionDone != step; }
};

}  // namespace quav
