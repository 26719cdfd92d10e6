#pragma once

#include <algorithm>

#include "rules/CardValue.h"

// The melds of the user's hand, as the client needs them for ordering, scoring and checking a selection.

namespace quav {

/// Cards parted into melds and what is left over.
struct CardInHand {
    MeldList melds;
    CardList leftovers;
};

/// Whole runs and whole sets. If some share a card, `clash` is set and only those are listed, sets first.
struct OverlappingMelds {
    MeldList melds;
    bool clash = false;
};

OverlappingMelds getQornOverlap(const CardList& values);

/// A quick search that knows nothing of taken cards and never splits a run or a set of four.
CardInHand getQorn(const CardList& values);

/// The best melds that the rules allow. Only plain cards count as leftovers.
CardInHand getQorn(const CardList& plain, const CardList& taken);

/// The best melds that the rules allow, each highest card first; where they allow none, the quick search's.
CardInHand getQornOfHand(const CardList& plain, const CardList& taken);

/// The whole run and the whole set that `card` lies in, as far as there are any.
MeldList getQornContainCard(const CardList& values, CardValue card);

inline bool holds(const CardList& cards, CardValue card) {
    return std::ranges::count(cards, card) > 0;
}

bool anyHolds(const MeldList& melds, CardValue card);

/// The values that none of the melds holds, in their order.
CardList outsideMelds(CardList values, const MeldList& melds);

}  // namespace quav
