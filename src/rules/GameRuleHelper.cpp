/*
 * Passes card questions on to the rule classes, adding meld comparison, sorting by suit and a
 * scratch list of the right size.
 */
#include "rules/GameRuleHelper.h"

#include <algorithm>

#include "rules/RuleCommon.h"
#include "rules/RuleUtil.h"

namespace quav {

int GameRuleHelper::calculatorListCard(const CardList& cards) {
    return RuleCommon::getScore(cards);
}

bool GameRuleHelper::checkListQornAlreadyShowed(const MeldList& shown, const CardList& meld) {
    // Relies on `candidate` holding no card twice; only then do equal size and every card found
    // mean the same meld.
    const auto inMeld = [&meld](CardValue card) { return RuleUtil::findCard(meld, card); };
    return std::ranges::any_of(shown, [&](const CardList& candidate) {
        return candidate.size() == meld.size() && std::ranges::all_of(candidate, inMeld);
    });
}

void GameRuleHelper::sortCards(CardList& cards) {
    RuleCard::sortAsc(cards);
}

void GameRuleHelper::sortCardsBySuit(CardList& cards) {
    // Cards 1, 4, 5 become 4, 1, 5: suit 0 comes before suit 1.
    std::ranges::sort(cards, {}, [](CardValue card) { return std::pair(RuleCard::getSuit(card), card); });
}

MeldList GameRuleHelper::combinations(const CardList& group, int k) {
    MeldList choices;
    // Clamping keeps the size legal; a `k` outside the range then yields no choices, and 0 yields
    // one empty choice.
    CardList scratch(std::clamp(k, 0, static_cast<int>(group.size())));
    combinations(group, k, 0, scratch, choices);
    return choices;
}

void GameRuleHelper::combinations(const CardList& group, int k, int start, CardList& scratch, MeldList& out) {
    RuleCommon::combinations(group, k, start, scratch, out);
}

}  // namespace quav
