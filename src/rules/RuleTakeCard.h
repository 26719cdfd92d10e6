#pragma once

#include "rules/CardValue.h"

namespace quav {

/// A discard may be taken only when it, and every card taken before, then lies in a meld of its own.
class RuleTakeCard {
public:
    /// The card when it may be taken, else `kNoCard`.
    static CardValue getTakeCard(CardValue card, const CardList& hand, const CardList& taken);
    static bool canTakeCard(CardValue card, const CardList& hand, const CardList& taken);
};

}  // namespace quav
