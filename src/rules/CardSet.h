#pragma once

#include <bit>
#include <cstdint>
#include <optional>

#include "rules/RuleCard.h"

namespace quav {

/// A set of cards in one word: bit n stands for card n, so each rank is one hexadecimal digit.
/// Two sets compare as their cards would, highest first.
using CardSet = std::uint64_t;

namespace cardset {

/// Every card of suit 0.
inline constexpr CardSet kFirstSuit = 0x1'1111'1111'1111;
/// Every card of rank 0.
inline constexpr CardSet kFirstRank = 0xF;

/// Requires `isCard(card)`.
constexpr CardSet only(CardValue card) {
    return CardSet{1} << card;
}

/// Requires a set that is not empty.
constexpr CardValue highest(CardSet cards) {
    return std::bit_width(cards) - 1;
}
constexpr CardValue lowest(CardSet cards) {
    return std::countr_zero(cards);
}

constexpr CardSet withoutLowest(CardSet cards) {
    return cards & (cards - 1);
}
constexpr bool hasSeveral(CardSet cards) {
    return withoutLowest(cards) != 0;
}
constexpr CardSet ofSuit(CardSet cards, int suit) {
    return cards & (kFirstSuit << suit);
}
constexpr CardSet ofRank(CardSet cards, int rank) {
    return cards & (kFirstRank << RuleCard::getIndex(rank, 0));
}
constexpr CardSet oneRankDown(CardSet cards) {
    return cards >> kSuitCount;
}
constexpr CardSet oneRankUp(CardSet cards) {
    return cards << kSuitCount;
}

/// The suit-0 card of each rank that the set holds three or four times.
constexpr CardSet ranksWithSets(CardSet cards) {
    const CardSet a = cards, b = cards >> 1, c = cards >> 2, d = cards >> 3;
    return ((a & b & (c | d)) | (c & d & (a | b))) & kFirstSuit;
}

/// The cards that are the highest of three in a row.
constexpr CardSet runTops(CardSet cards) {
    return cards & oneRankUp(cards & oneRankUp(cards));
}

/// `length` cards of one suit from `top` down. Requires that many ranks at or below `top`.
constexpr CardSet runDownFrom(CardValue top, int length) {
    return (kFirstSuit >> RuleCard::getIndex(kRankCount - length, 0)) << (top - (length - 1) * kSuitCount);
}

constexpr int points(CardSet cards) {
    int sum = 0;
    for (; cards != 0; cards = withoutLowest(cards)) {
        sum += RuleCard::getPoints(lowest(cards));
    }
    return sum;
}

/// Nothing when the list holds a value twice, or one that is no card.
inline std::optional<CardSet> fromList(const CardList& list) {
    CardSet cards = 0;
    for (const CardValue card : list) {
        if (!isCard(card) || (cards & only(card)) != 0) {
            return std::nullopt;
        }
        cards |= only(card);
    }
    return cards;
}

/// Highest first.
inline CardList toList(CardSet cards) {
    CardList list(std::popcount(cards));
    for (auto place = list.rbegin(); cards != 0; cards = withoutLowest(cards)) {
        *place++ = lowest(cards);
    }
    return list;
}

}  // namespace cardset
}  // namespace quav
