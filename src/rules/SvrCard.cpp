/*
 * Finds repeated cards and builds debug texts, with cardsText relying on cardText, which joins a
 * rank text and a suit text. Values out of range give a question mark instead of reading past the
 * tables.
 */
#include "rules/SvrCard.h"

#include <algorithm>

namespace quav {
namespace {

constexpr const char* kUnknown = "?";
// Indexed by rank from 0, so rank 0 gives "A" and rank 9 gives "10".
constexpr std::array<const char*, kRankCount> kRankTexts = {"A", "2", "3",  "4", "5", "6", "7",
                                                            "8", "9", "10", "J", "Q", "K"};
constexpr std::array<const char*, kSuitCount> kSuitTexts = {"s", "c", "d", "h"};

}  // namespace

bool SvrCard::hasDuplicates(CardList cards) {
    // Sorting brings equal cards side by side, and touches only the copy passed in.
    sortAsc(cards);
    return std::ranges::adjacent_find(cards) != cards.end();
}

std::string SvrCard::rankText(int rank) {
    return rank >= 0 && rank < kRankCount ? kRankTexts[rank] : kUnknown;
}

std::string SvrCard::suitText(int suit) {
    return suit >= 0 && suit < kSuitCount ? kSuitTexts[suit] : kUnknown;
}

std::string SvrCard::cardText(CardValue card) {
    return isCard(card) ? rankText(convertRank(card)) + suitText(convertSuit(card)) : kUnknown;
}

std::string SvrCard::cardsText(const CardList& cards) {
    std::string text;
    for (const CardValue card : cards) {
        text += (text.empty() ? "" : " ") + cardText(card);
    }
    return text;
}

}  // namespace quav
