#pragma once

#include "channel/Slot.h"
#include "rules/CardValue.h"

namespace quav {

/// One seat's cards in the current match.
struct HandCard {
    explicit HandCard(int seatSlot) : slot(seatSlot), isUser(seatSlot == kUserSlot) {}

    /// Every discard taken in this match. They never enter `hand`, and stay here once shown.
    CardList takenCards;
    int slot;
    bool isUser;
    CardList hand;
    /// Oldest first; the last one is on offer to the next seat.
    CardList thrownCards;
    /// Laid off onto shown melds.
    CardList givenCards;
    /// Including what was laid off onto them.
    MeldList shownMelds;

    void reset() { *this = HandCard(slot); }
    int getUserSlot() const { return slot; }
    bool addTakeCard(CardValue card);
    /// `kNoCard` when the row is empty.
    CardValue getLastThrowCard() const;
    /// The taken cards that are still to be shown.
    CardList getTakeCards() const;
    CardList getTakeCardsFull() const { return takenCards; }
    CardList getAllShowCards() const;
    /// The largest int for a seat that has shown no meld.
    int getHandCardTotalPoint() const;

    bool hasShown() const { return !shownMelds.empty(); }
    /// The seat has no turn left, unless a take moves one of its discards away.
    bool hasThrownAll() const;
};

}  // namespace quav
