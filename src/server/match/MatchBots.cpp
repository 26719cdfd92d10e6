// A computer player decides as soon as a step is offered, and moves after a pause.

#include "common/RandomNumbers.h"
#include "engine/action/Actions.h"
#include "server/match/VorlGameMatchManager.h"

namespace quav {
namespace {

constexpr float kMinThinkingSeconds = 0.3f;
constexpr float kMaxThinkingSeconds = 0.5f;

// The table as the seat on turn sees it.
struct TableView {
    SeatGroup previous, own, next, other;
};

// The taken cards are just those still to be shown, and the shown ones include cards that others
// laid off onto this seat's melds.
SeatGroup describe(const HandCard& seat) {
    return {.hand = seat.hand,
            .taken = seat.getTakeCards(),
            .laidOff = seat.givenCards,
            .shown = seat.getAllShowCards(),
            .thrown = seat.thrownCards,
            .isUser = seat.isUser};
}

// Sorts the seats by their place around the one on turn. With two seats, the opponent can be both
// previous and next. With three, once there is a previous seat, other stays empty.
TableView viewFrom(const HandCard& own, const MatchState& state) {
    const int previous = state.previousSlot();
    const int next = state.slotAt(state.currentTurnIndex + 1);
    TableView view;
    view.own = describe(own);
    view.next = describe(state.handCards[next]);
    for (const HandCard& seat : state.handCards) {
        if (seat.slot == previous) {
            view.previous = describe(seat);
        } else if (seat.slot != own.slot && seat.slot != next) {
            view.other = describe(seat);
        }
    }
    return view;
}

}  // namespace

// The helper's choice only settles whether to take or draw: kNoCard, or a null previous, becomes
// kNoSlot, which the handler treats as a draw.
void VorlGameMatchManager::logicBotTurnStepGetCardAction(const HandCard& own, const HandCard* previous,
                                                         CardValue offered) {
    const TableView view = viewFrom(own, _state);
    const CardValue wanted = BotHelper::getDrawOrTakeCard(_state.hardMode, offered, _state.drawPile,
                                                          view.previous, view.own, view.next, view.other);
    const int from = wanted != kNoCard && previous ? previous->slot : kNoSlot;
    // The slot is copied because the move runs after this call has returned, when the reference to
    // the seat may no longer hold. The same applies to the other steps.
    moveAfterThinking([this, slot = own.slot, from] { onMessagePlayerTurnStepGetCardAction(slot, from); });
}

void VorlGameMatchManager::logicBotTurnStepThrowCardAction(const HandCard& own) {
    const TableView view = viewFrom(own, _state);
    const CardValue card = BotHelper::getThrowCard(_state.hardMode, _state.drawPile, view.previous, view.own,
                                                   view.next, view.other, _state.shownMeldsBySeat());
    // The card is chosen from the table as it is now and kept until the pause ends. The handler
    // then checks it by the rules that bind the user.
    moveAfterThinking([this, slot = own.slot, card] { onMessagePlayerTurnStepThrowCardAction(slot, card); });
}

void VorlGameMatchManager::logicBotTurnStepShowCardAction(const HandCard& own) {
    const MeldList melds = getShowCombinationSuggestion(own);
    moveAfterThinking([this, slot = own.slot, melds] { onMessagePlayerTurnStepShowCardAction(slot, melds); });
}

void VorlGameMatchManager::logicBotTurnStepGiveCardAction(const HandCard& own, const MeldsBySeat& shown) {
    // An empty list is still sent on. The handler accepts it, and that completes the step with
    // nothing laid off.
    const std::vector<RuleGiveCard> layOffs = BotHelper::getGiveCard(_state.hardMode, own.hand, shown);
    moveAfterThinking(
        [this, slot = own.slot, layOffs] { onMessagePlayerTurnStepGiveCardAction(slot, layOffs); });
}

// Only suggests melds. The cards move later, when the show handler has accepted them.
MeldList VorlGameMatchManager::getShowCombinationSuggestion(const HandCard& own) const {
    const TableView view = viewFrom(own, _state);
    return BotHelper::getShowCard(_state.hardMode, _state.drawPile, view.previous, view.own, view.next,
                                  view.other);
}

// Waits a random 0.3 to 0.5 seconds before the move. The moves capture this, so the manager must
// outlive a pending action. Turn and step are tested again when the move runs, so one that no
// longer fits is dropped by mayAct.
void VorlGameMatchManager::moveAfterThinking(std::function<void()> move) {
    const double seconds = GameUtils::randomDoubleInRange(kMinThinkingSeconds, kMaxThinkingSeconds);
    run(engine::after(static_cast<float>(seconds), std::move(move)));
}

}  // namespace quav
