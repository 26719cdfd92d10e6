#pragma once

#include <algorithm>
#include <random>

#include "rules/RuleCard.h"

namespace quav::test {

/// Seeded ten-card hands.
class RandomHands {
public:
    explicit RandomHands(unsigned seed) : _random(seed) {}

    CardList any() { return deal(0, kDeckSize, 1); }

    /// Full of overlapping melds: from three or four neighbouring ranks, or from one suit.
    CardList dense() {
        if (below(2) == 0) {
            return deal(below(kSuitCount), kRankCount, kSuitCount);
        }
        return fromRanks(3 + below(2));
    }

    /// From `count` neighbouring ranks, at least three.
    CardList fromRanks(int count) {
        return deal(RuleCard::getIndex(below(kRankCount - count + 1), 0), count * kSuitCount, 1);
    }

private:
    int below(int limit) { return static_cast<int>(_random() % limit); }

    CardList deal(CardValue first, int count, int stride) {
        CardList cards;
        for (int i = 0; i < count; ++i) {
            cards.push_back(first + i * stride);
        }
        std::shuffle(cards.begin(), cards.end(), _random);
        cards.resize(kFullHandSize);
        return cards;
    }

    std::mt19937 _random;
};

}  // namespace quav::test
