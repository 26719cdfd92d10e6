#pragma once

#include "rules/RuleResultInfo.h"

namespace quav {

/// Hands that end the match at once. Any other hand gives an empty arrangement of type Normal.
class RuleInstantWin {
public:
    static RuleResultInfo getResultAfterDeal(const CardList& hand, const CardList& taken);
    /// Right after a draw or a take. The melds of a win are `shown`, then the new ones.
    static RuleResultInfo getResult(const CardList& hand, const CardList& taken, const MeldList& shown);
};

}  // namespace quav
