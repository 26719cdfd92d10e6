/*
 * Tries a take on a copy of the taken cards and lets the validity of RuleCommon's best arrangement
 * decide, so the caller's lists stay unchanged.
 */
#include "rules/RuleTakeCard.h"

#include "rules/RuleCommon.h"

namespace quav {

CardValue RuleTakeCard::getTakeCard(CardValue card, const CardList& hand, const CardList& taken) {
    CardList nowTaken = taken;
    nowTaken.push_back(card);
    return RuleCommon::getResultInfo(hand, nowTaken).isValid() ? card : kNoCard;
}

bool RuleTakeCard::canTakeCard(CardValue card, const CardList& hand, const CardList& taken) {
    return getTakeCard(card, hand, taken) != kNoCard;
}

}  // namespace quav
