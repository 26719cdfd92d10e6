#pragma once

#include <vector>

#include "cards/MeldSearch.h"
#include "cards/VorlCard.h"

namespace quav {

/// Cards in the order they lie. Handles, since a card may be in several rows at once.
using CardRow = std::vector<engine::Handle<VorlCard>>;

/// Everything that lies at one place of the table.
struct SeatCards {
    /// The user's hand; or another seat's shown melds, then its taken cards, then its hidden ones.
    CardRow hand;
    /// Oldest first.
    CardRow discards;
    /// In the order they were shown.
    std::vector<CardRow> melds;
    /// What was left outside the melds, laid open at the end of the match.
    CardRow endCards;

    MeldList meldValues() const;
    /// The cards of all melds, meld after meld.
    CardRow meldCards() const;
};

/// The values of a row, parted by the taken look.
struct HeldCards {
    CardList plain;
    CardList taken;
};

CardList valuesOf(const CardRow& row);
HeldCards partTaken(const CardRow& row);
/// The best melds of the user's hand.
CardInHand getQorn(const CardRow& hand);
CardRow selectedCards(const CardRow& row);
/// The first card of that value, or null.
VorlCard* findCard(const CardRow& row, CardValue value);
/// Where a card joins a shown meld, so that it stays sorted the way it was shown.
int insertionIndex(const CardRow& meld, CardValue value);
void sortIncrease(CardRow& row);
void darken(const CardRow& row);

}  // namespace quav
