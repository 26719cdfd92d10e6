// The four moves of a turn, the same for the user and for the computer players.

#include <algorithm>

#include "rules/RuleCommon.h"
#include "rules/RuleTakeCard.h"
#include "rules/RuleThrowCard.h"
#include "rules/RuleUtil.h"
#include "server/match/MatchMessages.h"
#include "server/match/VorlGameMatchManager.h"
#include "server/profile/SvrLevel.h"

namespace quav {
namespace {

constexpr std::string_view kAcceptedKey = "action_result";

// What a draw or a take did.
struct Acquisition {
    CardValue card = kNoCard;
    // In a take, this goes from the previous seat to the taker. A draw leaves it at 0.
    double reward = 0;
    // Stays kNoSlot when the card came from the draw pile.
    int takenFrom = kNoSlot;
    // The seat whose discard filled the gap, and whether that gives it another turn.
    int movedFrom = kNoSlot;
    // Stays kNoCard when the first seat had no discard to move.
    CardValue movedCard = kNoCard;
    bool playsAgain = false;
};

// The list must not be empty, since back() and pop_back() are undefined there.
CardValue popLast(CardList& cards) {
    const CardValue card = cards.back();
    cards.pop_back();
    return card;
}

// The round's first seat fills the gap in the previous seat's row, and the round starts one seat later.
Acquisition takeDiscard(MatchState& state, HandCard& taker) {
    HandCard& previous = state.handCards[state.previousSlot()];
    // This can be the same seat as previous, as when a round's second seat takes. The move below
    // then pops that seat's next discard and puts it straight back, so the row ends one card
    // shorter.
    HandCard& first = state.handCards[state.slotAt(state.roundStartIndex)];
    // Has to be read before a discard leaves the row: a seat with four has finished, but with
    // three left it has a turn to play again.
    const bool firstHadFinished = first.hasThrownAll();
    state.roundStartIndex = (state.roundStartIndex + 1) % state.seatCount();

    Acquisition take{.card = popLast(previous.thrownCards), .takenFrom = previous.slot};
    taker.addTakeCard(take.card);
    // Counted after the new card is added, so the price rises with each take in a match: at a bet
    // of 100 the first brings 100, the second 200, the third 300.
    take.reward = state.matchBundle.bet * static_cast<double>(taker.takenCards.size());
    if (!first.thrownCards.empty()) {
        take.movedFrom = first.slot;
        take.movedCard = popLast(first.thrownCards);
        take.playsAgain = firstHadFinished;
        previous.thrownCards.push_back(take.movedCard);
    }
    return take;
}

// Expects a state in which the move is already complete, because the player data and the round's
// start are read from it here.
void sendAcquisition(const MatchState& state, const Acquisition& got) {
    JsonObject answer = makeSeatMessage(MessageID::GetCardAnswer, state.slotOnTurn());
    answer.add("card_value", got.card)
        .add("reward_money", got.reward)
        .add("taken_player_index", got.takenFrom);
    addAllPlayerData(answer, state);
    sendToClient(answer.add("swap_card_player_index", got.movedFrom)
                     .add("swap_card", got.movedCard)
                     .add("rejoin_math", got.playsAgain)
                     .add("start_round_index", state.slotAt(state.roundStartIndex)));
}

// False also when `wanted` names a card twice.
bool holdsAll(const CardList& held, const CardList& wanted) {
    return RuleUtil::without(wanted, held).empty();
}

// The cards must come from the hand or the unshown taken cards, and none of those taken cards may
// be left over. An empty list therefore passes only when no taken card is waiting to be shown.
bool mayShow(const HandCard& seat, const MeldList& melds) {
    const CardList taken = seat.getTakeCards();
    const CardList cards = RuleUtil::flatten(melds);
    const auto isAllowed = [&taken](const CardList& meld) {
        // The difference in size is the number of taken cards in the meld. A meld of four with two
        // taken cards gives 4 - 2 = 2 and is refused.
        return RuleCommon::isCombination(meld) && meld.size() - RuleUtil::without(meld, taken).size() <= 1;
    };
    return holdsAll(RuleUtil::mergeCards(seat.hand, taken), cards) && holdsAll(cards, taken) &&
           std::ranges::all_of(melds, isAllowed);
}

bool fitsItsMeld(const MatchState& state, const RuleGiveCard& layOff) {
    if (!state.hasSlot(layOff.position)) {
        return false;
    }
    const MeldList& melds = state.handCards[layOff.position].shownMelds;
    // The index comes with the request, so both ends are tested before it is used. The signed size
    // keeps a negative index from comparing as a huge one.
    return layOff.combinationIndex >= 0 && layOff.combinationIndex < std::ssize(melds) &&
           RuleCommon::isCombination(RuleUtil::flatten({melds[layOff.combinationIndex], layOff.cards}));
}

bool mayLayOff(const MatchState& state, const HandCard& seat, const std::vector<RuleGiveCard>& layOffs) {
    // A copy that shrinks with each lay-off, so that two of them cannot spend the same card. An
    // empty list of lay-offs is accepted.
    CardList rest = seat.hand;
    for (const RuleGiveCard& layOff : layOffs) {
        if (!holdsAll(rest, layOff.cards) || !fitsItsMeld(state, layOff)) {
            return false;
        }
        RuleUtil::removeAllCards(rest, layOff.cards);
    }
    return true;
}

void applyLayOff(MatchState& state, HandCard& seat, const RuleGiveCard& layOff) {
    for (const CardValue card : layOff.cards) {
        RuleUtil::removeCard(seat.hand, card);
        // The card joins the meld of the seat that showed it, while givenCards records who laid it
        // off.
        state.handCards[layOff.position].shownMelds[layOff.combinationIndex].push_back(card);
        seat.givenCards.push_back(card);
    }
}

}  // namespace

// Gives kNoCard when there is no previous seat, which leaves the draw pile as the only source.
CardValue VorlGameMatchManager::takeableCard(const HandCard& seat) const {
    if (_state.previousSlot() == kNoSlot) {
        return kNoCard;
    }
    const CardValue discard = _state.handCards[_state.previousSlot()].getLastThrowCard();
    return RuleTakeCard::getTakeCard(discard, seat.hand, seat.getTakeCards());
}

void VorlGameMatchManager::onMessagePlayerTurnStepGetCardAction(int actor, int from) {
    // A move from the wrong seat or at the wrong step is dropped without an answer. The other
    // three handlers begin the same way.
    if (!_state.mayAct(actor, TurnStep::GetCard)) {
        return;
    }
    HandCard& seat = _state.seatOnTurn();
    Acquisition got;
    // Anything but a valid take from the previous seat falls through to the draw pile, including a
    // request for a discard that this seat cannot use.
    if (from == _state.previousSlot() && takeableCard(seat) != kNoCard) {
        got = takeDiscard(_state, seat);
        addMoneyToSlot(actor, got.reward);
        // The previous seat pays exactly what the taker receives, so a take moves money between
        // seats without creating any.
        addMoneyToSlot(from, -got.reward);
        if (seat.isUser) {
            SvrLevel::addLevelExp(0);  // A take earns nothing, but settles a level that is due.
        }
    } else if (!_state.drawPile.empty()) {
        got.card = popLast(_state.drawPile);
        seat.hand.push_back(got.card);
    } else {
        // With nothing to take or draw, the step stays open and no message is sent.
        return;
    }
    _state.stepActionDone = TurnStep::GetCard;
    sendAcquisition(_state, got);
}

void VorlGameMatchManager::onMessagePlayerTurnStepThrowCardAction(int actor, CardValue card) {
    if (!_state.mayAct(actor, TurnStep::ThrowCard)) {
        return;
    }
    HandCard& seat = _state.seatOnTurn();
    // A refused card changes nothing and leaves the step open, so the same seat can choose
    // another. The client still gets an answer, without player data.
    const bool accepted =
        RuleUtil::findCard(seat.hand, card) && RuleThrowCard::isValid(card, seat.hand, seat.getTakeCards());
    JsonObject answer = makeSeatMessage(MessageID::ThrowCardAnswer, actor).add(kAcceptedKey, accepted);
    if (accepted) {
        RuleUtil::removeCard(seat.hand, card);
        seat.thrownCards.push_back(card);
        _state.stepActionDone = TurnStep::ThrowCard;
        answer.add("player_data", getPlayerDatasJson(_state, seat));
    }
    sendToClient(answer);
}

void VorlGameMatchManager::onMessagePlayerTurnStepShowCardAction(int actor, const MeldList& melds) {
    if (!_state.mayAct(actor, TurnStep::ShowCard)) {
        return;
    }
    HandCard& seat = _state.seatOnTurn();
    const bool accepted = mayShow(seat, melds);
    if (accepted) {
        seat.shownMelds.insert(seat.shownMelds.end(), melds.begin(), melds.end());
        // The taken cards among these melds were never in the hand. They need no removal from
        // takenCards either, because getTakeCards subtracts whatever has been shown.
        RuleUtil::removeAllCards(seat.hand, RuleUtil::flatten(melds));
        _state.stepActionDone = TurnStep::ShowCard;
    }
    sendToClient(makeSeatMessage(MessageID::ShowCardAnswer, actor)
                     .add(kAcceptedKey, accepted)
                     .add("player_data", getPlayerDatasJson(_state, seat)));
}

void VorlGameMatchManager::onMessagePlayerTurnStepGiveCardAction(int actor,
                                                                 const std::vector<RuleGiveCard>& layOffs) {
    if (!_state.mayAct(actor, TurnStep::GiveCard)) {
        return;
    }
    HandCard& seat = _state.seatOnTurn();
    // The whole list is checked before the first card moves, so a refusal never leaves some of the
    // lay-offs on the table.
    const bool accepted = mayLayOff(_state, seat, layOffs);
    if (accepted) {
        for (const RuleGiveCard& layOff : layOffs) {
            applyLayOff(_state, seat, layOff);
        }
        _state.stepActionDone = TurnStep::GiveCard;
    }
    JsonObject answer = makeSeatMessage(MessageID::GiveCardAnswer, actor).add(kAcceptedKey, accepted);
    addAllPlayerData(answer, _state);
    // After a refusal an empty list is sent, so that the answer names no lay-off that did not
    // happen.
    addLayOffs(answer, accepted ? layOffs : std::vector<RuleGiveCard>{});
    sendToClient(answer);
}

}  // namespace quav
