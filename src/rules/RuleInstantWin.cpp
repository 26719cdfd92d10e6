/*
 * Tests a player's cards for an instant win, either at the deal or after a draw or take. Both
 * paths ask RuleCommon for the best arrangement and then overwrite its type, while a hand that
 * does not win comes back as a default result.
 */
#include "rules/RuleInstantWin.h"

#include "rules/RuleCommon.h"
#include "rules/RuleUtil.h"

namespace quav {

RuleResultInfo RuleInstantWin::getResultAfterDeal(const CardList& hand, const CardList& taken) {
    const CardList all = RuleUtil::mergeCards(hand, taken);
    // A hand without links ends here at either size, so it is never searched for melds.
    if (RuleCommon::isLinkedEmpty(all)) {
        RuleResultInfo result;
        if (all.size() == kHandSize || all.size() == kFullHandSize) {
            result.setType(VorlResultType::UKhan);
            result.addCombinationCard(all);
        }
        return result;
    }
    // One card may still be thrown at this size, so getResult can accept a single leftover.
    if (all.size() == kFullHandSize) {
        return getResult(all, taken, {});
    }
    // Without a card to throw, every card must lie in a meld.
    RuleResultInfo best = RuleCommon::getResultInfo(all, taken);
    if (!best.isValid() || !best.isNullOrEmptyTrashCards()) {
        return {};
    }
    best.setType(VorlResultType::U);
    return best;
}

RuleResultInfo RuleInstantWin::getResult(const CardList& hand, const CardList& taken, const MeldList& shown) {
    RuleResultInfo best = RuleCommon::getResultInfo(hand, taken);
    if (!best.isValid() || best.trashCards.size() > 1) {
        return {};
    }
    best.setType(best.isNullOrEmptyTrashCards() ? VorlResultType::UTron : VorlResultType::U);
    best.combinationCards.insert(best.combinationCards.begin(), shown.begin(), shown.end());
    return best;
}

}  // namespace quav
