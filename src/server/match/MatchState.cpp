/*
 * Answers who is on turn, what a seat owns and what it has shown, from the state of the match and
 * the user's profile.
 */
#include "server/match/MatchState.h"

#include "server/profile/SvrUserProfile.h"

namespace quav {

int MatchState::slotAt(int turnIndex) const {
    // Index 5 with four seats means entry 1. Negative indexes are caught first, as the remainder
    // is taken in an unsigned type.
    return turnIndex < 0 || playOrder.empty() ? kNoSlot : playOrder[turnIndex % playOrder.size()];
}

double MatchState::moneyOf(int slot) const {
    return slot == kUserSlot ? SvrUserProfile::getMoney() : botDatas[slot - 1].money;
}

MeldsBySeat MatchState::shownMeldsBySeat() const {
    MeldsBySeat shown;
    for (const HandCard& seat : handCards) {
        shown[seat.slot] = seat.shownMelds;
    }
    return shown;
}

bool MatchState::isAt(int slot, TurnStep step) const {
    // With nobody on turn slotOnTurn is kNoSlot too, so that value must be ruled out.
    return matchPhase == MatchPhase::Playing && slot != kNoSlot && slot == slotOnTurn() && turnStep == step;
}

}  // namespace quav
