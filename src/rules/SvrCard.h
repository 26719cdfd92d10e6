#pragma once

#include <string>

#include "rules/RuleUtil.h"

namespace quav {

/// Card lists as the server handles them, and cards as short texts for debugging.
class SvrCard {
public:
    static constexpr int convertRank(CardValue card) { return RuleCard::getRank(card); }
    static constexpr int convertSuit(CardValue card) { return RuleCard::getSuit(card); }
    static void sortAsc(CardList& cards) { RuleCard::sortAsc(cards); }
    static void sortDesc(CardList& cards) { RuleCard::sortDesc(cards); }
    static bool findCard(const CardList& cards, CardValue card) { return RuleUtil::findCard(cards, card); }
    static CardList cloneCards(const CardList& cards) { return cards; }
    static void removeCard(CardList& cards, CardValue card) { RuleUtil::removeCard(cards, card); }
    static void removeCard(CardList& cards, const CardList& removed) {
        RuleUtil::removeAllCards(cards, removed);
    }
    static bool hasDuplicates(CardList cards);

    /// "A", "2" ... "10", "J", "Q", "K"; "?" for anything else.
    static std::string rankText(int rank);
    /// "s", "c", "d", "h"; "?" for anything else.
    static std::string suitText(int suit);
    /// As in "5h".
    static std::string cardText(CardValue card);
    /// As in "5h 6h 7h".
    static std::string cardsText(const CardList& cards);
};

}  // namespace quav
