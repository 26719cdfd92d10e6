#pragma once

#include "rules/CardValue.h"

namespace quav {

/// A card may be thrown unless a taken card needs it for its meld.
class RuleThrowCard {
public:
    static bool isValid(CardValue card, const CardList& hand, const CardList& taken);
};

}  // namespace quav
