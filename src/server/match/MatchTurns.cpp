// Whose turn it is, and which step comes next.

#include "rules/RuleInstantWin.h"
#include "server/match/MatchMessages.h"
#include "server/match/VorlGameMatchManager.h"

namespace quav {
namespace {

// A win with this many taken cards is paid by the previous seat alone.
constexpr std::size_t kTakesThatBlameTheFeeder = 3;

}  // namespace

// Moves the match on from its current phase. Phases without a case, such as InstantEnd and
// Finished, ignore the call, so a late one does no harm to a settled match.
void VorlGameMatchManager::onMatchLoop() {
    switch (_state.matchPhase) {
        case MatchPhase::Dealt: return logicCheckInstantWinAfterDelCard();
        case MatchPhase::CheckingInstantWin:
        // The phase is set before the turn begins, because the step checks in isAt and
        // logicPlayerTurnStep require Playing.
        case MatchPhase::Playing: _state.matchPhase = MatchPhase::Playing; return logicNextTurn();
        case MatchPhase::Ending: return logicEndMatch();
        default: return;
    }
}

void VorlGameMatchManager::logicCheckInstantWinAfterDelCard() {
    _state.matchPhase = MatchPhase::CheckingInstantWin;
    RuleResultInfo best;
    int winner = kNoSlot;
    for (const int slot : _state.playOrder) {
        const HandCard& seat = _state.handCards[slot];
        RuleResultInfo result = RuleInstantWin::getResultAfterDeal(seat.hand, seat.getTakeCards());
        // Strictly greater, so of two equal results the seat earlier in the play order wins.
        if (result.getType() > best.getType()) {
            best = std::move(result);
            winner = slot;
        }
    }
    if (winner == kNoSlot) {
        // The phase is CheckingInstantWin by now, so this call starts the first turn.
        return onMatchLoop();
    }
    declareInstantWin(_state.handCards[winner], best);
}

void VorlGameMatchManager::declareInstantWin(HandCard& seat, const RuleResultInfo& win) {
    // The seat's cards are replaced before settling, because the end message sends them as the
    // winner's melds and leftover hand.
    seat.shownMelds = win.getCombinationCards();
    seat.hand = win.getTrashCards();
    _state.matchPhase = MatchPhase::InstantEnd;
    if (seat.takenCards.size() == kTakesThatBlameTheFeeder) {
        // The previous seat pays for everyone. With any other number of taken cards each loser
        // pays for itself.
        logicEndMatchSpecial(_state.previousSlot(), seat.slot, win.getResultType());
    } else {
        logicEndMatchInstance(seat.slot, win.getResultType());
    }
}

// Finds the next seat that still has cards to throw, and settles the match when there is none.
void VorlGameMatchManager::logicNextTurn() {
    _state.previousTurnIndex = _state.currentTurnIndex;
    for (int ahead = 1; ahead <= _state.seatCount(); ++ahead) {
        // On the first turn the previous index is -1, so (-1 + 1) % 4 = 0 picks the first seat in
        // play order. The loop runs a full circle, so a seat that is the last one still playing
        // gets the next turn as well.
        _state.currentTurnIndex = (_state.previousTurnIndex + ahead) % _state.seatCount();
        const HandCard& seat = _state.seatOnTurn();
        if (!seat.hasThrownAll()) {
            _state.turnStep = TurnStep::Begin;
            _state.stepActionDone = TurnStep::Begin;
            return sendToClient(makeSeatMessage(MessageID::BeginTurn, seat.slot).add("is_user", seat.isUser));
        }
    }
    _state.currentTurnIndex = MatchState::kNoTurn;
    _state.matchPhase = MatchPhase::Ending;
    logicEndMatch();
}

// Picks the next step from the last one offered and the state of the seat, so it must run after
// that step's action has changed the seat.
void VorlGameMatchManager::logicPlayerTurnStep() {
    if (_state.matchPhase != MatchPhase::Playing) {
        return;
    }
    const HandCard& seat = _state.seatOnTurn();
    const TurnStep step = _state.turnStep;
    // The seat that was dealt the full hand throws at once; the others take a card first.
    if (step == TurnStep::Begin && seat.hand.size() < kFullHandSize) {
        offerGetCard(seat);
    } else if ((step == TurnStep::Begin && seat.hand.size() == kFullHandSize) ||
               (step == TurnStep::GetCard && !seat.hasThrownAll())) {
        offerThrowCard(seat);
    } else if (step == TurnStep::ThrowCard && seat.hasThrownAll()) {
        // Before its last throw a seat falls through to the next turn here. After it, melds are
        // shown, and cards are laid off if the seat has shown any.
        offerShowCard(seat);
    } else if (step == TurnStep::ShowCard && seat.hasShown()) {
        offerGiveCard(seat);
    } else {
        logicNextTurn();
    }
}

void VorlGameMatchManager::offerGetCard(const HandCard& seat) {
    // The step is set before the message and the bot's move, since both kinds of answer are
    // checked against it. The action done still names an earlier step, which is what lets mayAct
    // accept one.
    _state.turnStep = TurnStep::GetCard;
    sendToClient(makeSeatMessage(MessageID::TurnStepGetCard, seat.slot)
                     .add("previous_player_index", _state.previousSlot())
                     .add("previous_player_card", takeableCard(seat)));
    if (!seat.isUser) {
        // On the first turn there is no previous seat, so the bot may receive a null seat along
        // with kNoCard.
        const HandCard* previous = getHandCard(_state.previousSlot());
        logicBotTurnStepGetCardAction(seat, previous, previous ? previous->getLastThrowCard() : kNoCard);
    }
}

void VorlGameMatchManager::offerThrowCard(const HandCard& seat) {
    _state.turnStep = TurnStep::ThrowCard;
    sendToClient(makeSeatMessage(MessageID::TurnStepThrowCard, seat.slot));
    if (!seat.isUser) {
        logicBotTurnStepThrowCardAction(seat);
    }
}

void VorlGameMatchManager::offerShowCard(const HandCard& seat) {
    _state.turnStep = TurnStep::ShowCard;
    sendToClient(makeSeatMessage(MessageID::TurnStepShowCard, seat.slot)
                     .add("list_combination", getShowCombinationSuggestion(seat)));
    if (!seat.isUser) {
        logicBotTurnStepShowCardAction(seat);
    }
}

void VorlGameMatchManager::offerGiveCard(const HandCard& seat) {
    _state.turnStep = TurnStep::GiveCard;
    // The suggestions and the bot's choice both work from this one set of melds.
    const MeldsBySeat shown = _state.shownMeldsBySeat();
    JsonObject offer = makeSeatMessage(MessageID::TurnStepGiveCard, seat.slot);
    addLayOffs(offer, RuleGiveCard::suggestNonOverlapping(seat.hand, shown));
    sendToClient(offer);
    if (!seat.isUser) {
        logicBotTurnStepGiveCardAction(seat, shown);
    }
}

// Called for a step that the client has finished showing. A report for another seat or step is
// ignored, so a repeated one cannot push the turn further. If the step won the match, no next step
// may follow.
void VorlGameMatchManager::onStepShown(int slot, TurnStep step) {
    if (_state.isAt(slot, step) && !endsWithInstantWin(_state.seatOnTurn())) {
        logicPlayerTurnStep();
    }
}

// Settles the match itself before returning true, so the caller must leave the turn alone
// afterwards.
bool VorlGameMatchManager::endsWithInstantWin(HandCard& seat) {
    if (_state.turnStep == TurnStep::GetCard) {
        const RuleResultInfo result =
            RuleInstantWin::getResult(seat.hand, seat.getTakeCards(), seat.shownMelds);
        if (isInstantWin(result.getResultType())) {
            declareInstantWin(seat, result);
            return true;
        }
    } else if (_state.turnStep == TurnStep::GiveCard && seat.hand.empty()) {
        // Laying off the last card wins at once. This path skips declareInstantWin, so here the
        // losers each pay for themselves even if the winner has taken three cards.
        _state.matchPhase = MatchPhase::InstantEnd;
        logicEndMatchInstance(seat.slot, VorlResultType::U);
        return true;
    }
    return false;
}

}  // namespace quav
