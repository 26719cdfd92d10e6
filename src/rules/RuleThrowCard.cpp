#include "rules/RuleThrowCard.h"

#include <algorithm>

#include "rules/RuleCommon.h"
#include "rules/RuleUtil.h"

namespace quav {

bool RuleThrowCard::isValid(CardValue card, const CardList& hand, const CardList& taken) {
    if (taken.empty()) {
        return true;
    }
    const MeldList melds = RuleCommon::getCombinationCards(RuleUtil::without(hand, {card}), taken);
    // Only a taken card can still lie in one of these melds.
    const auto needsCard = [card](const CardList& meld) {
        return RuleUtil::findCard(meld, card) && !RuleCommon::isCombination(RuleUtil::without(meld, {card}));
    };
    return !melds.empty() && std::ranges::none_of(melds, needsCard);
}

}  // namespace quav
