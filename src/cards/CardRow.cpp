/*
 * Reads card rows and picks cards out of them by value, by selection or by the taken look. A seat
 * keeps its melds as separate rows, which are joined or turned into values on request. The
 * highlight on a card marks it as taken, and getQorn passes that split on to the meld search. Only
 * sortIncrease reorders the row it is given, and darken changes the cards themselves.
 */
#include "cards/CardRow.h"

#include <algorithm>

namespace quav {

MeldList SeatCards::meldValues() const {
    MeldList values;
    std::ranges::transform(melds, std::back_inserter(values), valuesOf);
    return values;
}

CardRow SeatCards::meldCards() const {
    CardRow cards;
    for (const CardRow& meld : melds) {
        cards.insert(cards.end(), meld.begin(), meld.end());
    }
    return cards;
}

CardList valuesOf(const CardRow& row) {
    CardList values;
    std::ranges::transform(row, std::back_inserter(values), &VorlCard::getCardValue);
    return values;
}

HeldCards partTaken(const CardRow& row) {
    HeldCards held;
    for (const VorlCard* card : row) {
        (card->getHighLight() ? held.taken : held.plain).push_back(card->getCardValue());
    }
    return held;
}

CardInHand getQorn(const CardRow& hand) {
    const auto [plain, taken] = partTaken(hand);
    return getQornOfHand(plain, taken);
}

CardRow selectedCards(const CardRow& row) {
    CardRow cards;
    std::ranges::copy_if(row, std::back_inserter(cards), &VorlCard::isSelected);
    return cards;
}

VorlCard* findCard(const CardRow& row, CardValue value) {
    const auto found = std::ranges::find(row, value, &VorlCard::getCardValue);
    return found == row.end() ? nullptr : found->get();
}

int insertionIndex(const CardRow& meld, CardValue value) {
    // The meld must not be empty, and its two ends tell its direction. In 9, 8, 7 a 10 goes to
    // index 0 and a 6 to index 3, the end.
    const bool ascending = meld.front()->getCardValue() < meld.back()->getCardValue();
    const auto precedes = [=](const VorlCard* card) { return (card->getCardValue() < value) == ascending; };
    return static_cast<int>(std::ranges::find_if_not(meld, precedes) - meld.begin());
}

void sortIncrease(CardRow& row) {
    std::ranges::sort(row, {}, &VorlCard::getCardValue);
}

void darken(const CardRow& row) {
    for (VorlCard* card : row) {
        card->setHide(true);
    }
}

}  // namespace quav
