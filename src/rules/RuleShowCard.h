#pragma once

#include "rules/RuleCommon.h"

namespace quav {

/// Which melds to lay on the table.
class RuleShowCard {
public:
    static MeldList suggest(const CardList& hand, const CardList& taken) {
        return RuleCommon::getCombinationCards(hand, taken);
    }
};

}  // namespace quav
