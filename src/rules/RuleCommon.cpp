/*
 * Finds the melds in a list of cards and searches for the best way to arrange the cards into them.
 * Count and flag tables feed the set and run finders, whose results getAllCombinationOverlap joins
 * and filters. parseCardsLevel2 recurses over these candidates, and getResultInfoPlain picks the
 * best arrangement. Nothing is kept between calls, but the order in which melds are appended
 * decides which of several equal arrangements wins.
 */
#include "rules/RuleCommon.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "rules/RuleUtil.h"

namespace quav {
namespace {

// Whether `trait` (rank or suit) is the same for all the cards.
bool allShare(const CardList& cards, int (*trait)(CardValue)) {
    // An empty list passes, and `front` is not called for it.
    return std::ranges::all_of(cards, [&](CardValue card) { return trait(card) == trait(cards.front()); });
}

template <typename Counts>
Counts countBy(const CardList& cards, int (*trait)(CardValue)) {
    Counts counts{};
    for (const CardValue card : cards) {
        // The trait is used as an index, so a value outside the deck could reach beyond the table.
        if (isCard(card)) {
            ++counts[trait(card)];
        }
    }
    return counts;
}

// Ranks 4 and 6 of one suit can meet in 4-5-6, a gap of 2; ranks 4 and 7 would need a run of four.
bool couldShareMeld(CardValue a, CardValue b) {
    const int gap = std::abs(RuleCard::getRank(a) - RuleCard::getRank(b));
    return gap == 0 || (gap < kMinMeldSize && RuleCard::getSuit(a) == RuleCard::getSuit(b));
}

// Five cards in a row give one run of five, two of four and three of three. Fewer than three give
// none.
void appendStretches(const CardList& run, MeldList& out) {
    const int size = static_cast<int>(run.size());
    for (int length = std::min(size, kFullHandSize); length >= kMinMeldSize; --length) {
        for (int first = 0; first + length <= size; ++first) {
            out.emplace_back(run.begin() + first, run.begin() + first + length);
        }
    }
}

}  // namespace

int RuleCommon::getScore(const CardList& cards) {
    std::int64_t points = 0;  // Wide, so that stray values cannot overflow it.
    for (const CardValue card : cards) {
        points += RuleCard::getPoints(card);
    }
    return static_cast<int>(points);
}

bool RuleCommon::isSameRank(const CardList& cards) {
    return cards.size() >= kMinMeldSize && allShare(cards, RuleCard::getRank);
}

// Suits are not looked at: cards 0, 5 and 10 have ranks 0, 1 and 2 and pass. Two cards of equal
// rank break the run. Sorting a copy leaves the caller's order alone.
bool RuleCommon::isStraight(const CardList& cards) {
    if (cards.size() < kMinMeldSize) {
        return false;
    }
    CardList sorted = cards;
    RuleCard::sortAsc(sorted);
    const auto breaksRun = [](CardValue low, CardValue high) {
        return RuleCard::getRank(high) != RuleCard::getRank(low) + 1;
    };
    return std::ranges::adjacent_find(sorted, breaksRun) == sorted.end();
}

bool RuleCommon::isStraightSuit(const CardList& cards) {
    return allShare(cards, RuleCard::getSuit) && isStraight(cards);
}

bool RuleCommon::isCombination(const CardList& cards) {
    return isSameRank(cards) || isStraightSuit(cards);
}

bool RuleCommon::isLinkedEmpty(const CardList& cards) {
    for (auto first = cards.begin(); first != cards.end(); ++first) {
        // Looks only at later cards, so each pair is compared once.
        if (std::any_of(first + 1, cards.end(),
                        [&](CardValue card) { return couldShareMeld(*first, card); })) {
            return false;
        }
    }
    return true;
}

RankCounts RuleCommon::initListCardRank(const CardList& cards) {
    return countBy<RankCounts>(cards, RuleCard::getRank);
}

SuitCounts RuleCommon::initListCardSuit(const CardList& cards) {
    return countBy<SuitCounts>(cards, RuleCard::getSuit);
}

CardFlags RuleCommon::initListCardFlag(const CardList& cards) {
    CardFlags present{};
    for (const CardValue card : cards) {
        if (isCard(card)) {
            present[card] = true;
        }
    }
    return present;
}

MeldList RuleCommon::getAllSameRank(const CardList& cards) {
    const RankCounts counts = initListCardRank(cards);
    const CardFlags present = initListCardFlag(cards);
    MeldList sets;
    for (int rank = kRankCount - 1; rank >= 0; --rank) {
        // A card held twice counts twice here but is flagged once, so the group may still have
        // fewer than three cards; combinations then adds nothing.
        if (counts[rank] < kMinMeldSize) {
            continue;
        }
        CardList group;
        for (int suit = kSuitCount - 1; suit >= 0; --suit) {
            if (present[RuleCard::getIndex(rank, suit)]) {
                group.push_back(RuleCard::getIndex(rank, suit));
            }
        }
        if (group.size() == kSuitCount) {
            sets.push_back(group);
        }
        CardList scratch(kMinMeldSize);
        combinations(group, kMinMeldSize, 0, scratch, sets);
    }
    return sets;
}

MeldList RuleCommon::getAllStraightSameSuit(const CardList& cards) {
    const SuitCounts counts = initListCardSuit(cards);
    const CardFlags present = initListCardFlag(cards);
    MeldList runs;
    for (int suit = kSuitCount - 1; suit >= 0; --suit) {
        if (counts[suit] < kMinMeldSize) {
            continue;
        }
        CardList run;
        for (int rank = kRankCount - 1; rank >= 0; --rank) {
            if (present[RuleCard::getIndex(rank, suit)]) {
                run.push_back(RuleCard::getIndex(rank, suit));
            } else {
                // A missing rank ends the stretch, so its runs are added before the next one
                // begins.
                appendStretches(run, runs);
                run.clear();
            }
        }
        // A stretch that reaches down to rank 0 meets no gap and is added here.
        appendStretches(run, runs);
    }
    return runs;
}

void RuleCommon::combinations(const CardList& group, int k, int start, CardList& scratch, MeldList& out) {
    // Without this check, a `k` above the size of `scratch` would make the index below wrap
    // around.
    if (k < 0 || k > std::ssize(scratch) || start < 0) {
        return;
    }
    if (k == 0) {
        out.push_back(scratch);
        return;
    }
    // Stops while enough cards remain for the other places. Three out of four gives 0-1-2, 0-1-3,
    // 0-2-3 and 1-2-3. Deeper calls write only later places, so `scratch` can be shared.
    for (int i = start; i <= std::ssize(group) - k; ++i) {
        scratch[scratch.size() - k] = group[i];
        combinations(group, k - 1, i + 1, scratch, out);
    }
}

MeldList RuleCommon::getAllCombinationOverlap(const CardList& cards, const CardList& taken) {
    MeldList candidates = getAllSameRank(cards);
    for (CardList& run : getAllStraightSameSuit(cards)) {
        candidates.push_back(std::move(run));
    }
    std::erase_if(candidates, [&](const CardList& meld) {
        return std::ranges::count_if(meld, [&](CardValue card) { return RuleUtil::findCard(taken, card); }) >
               1;
    });
    return candidates;
}

// With at most one candidate there is nothing to choose, and the arrangement is complete.
// Otherwise each candidate is removed in turn and the remaining cards are arranged the same way.
// Three melds that share no card, with no other candidates, therefore come back 3 * 2 * 1 = 6
// times.
std::vector<RuleResultInfo> RuleCommon::parseCardsLevel2(const CardList& cards, const CardList& taken) {
    const MeldList candidates = getAllCombinationOverlap(cards, taken);
    std::vector<RuleResultInfo> arrangements;
    if (candidates.size() <= 1) {
        const CardList melded = RuleUtil::flatten(candidates);
        RuleResultInfo& only = arrangements.emplace_back();
        only.setCombinationCards(candidates);
        only.setTrashCards(RuleUtil::without(cards, melded));
        // Melds chosen further up have already removed their taken cards from `taken`, so whatever
        // is left here found no meld.
        only.setValid(RuleUtil::without(taken, melded).empty());
        return arrangements;
    }
    for (const CardList& meld : candidates) {
        for (RuleResultInfo& rest :
             parseCardsLevel2(RuleUtil::without(cards, meld), RuleUtil::without(taken, meld))) {
            rest.addCombinationCard(meld);
            arrangements.push_back(std::move(rest));
        }
    }
    return arrangements;
}

RuleResultInfo RuleCommon::getResultInfoPlain(const CardList& hand, const CardList& taken) {
    const std::vector<RuleResultInfo> arrangements =
        parseCardsLevel2(RuleUtil::mergeCards(hand, taken), taken);
    // There is at least one arrangement, since even cards without a meld yield one made up of
    // leftovers.
    RuleResultInfo best = arrangements.front();
    for (auto next = arrangements.begin() + 1; next != arrangements.end(); ++next) {
        // Only a strictly better arrangement replaces the best, so the first of equals stays.
        if (best.compareTo(*next) > 0) {
            best = *next;
        }
    }
    return best;
}

MeldList RuleCommon::getCombinationCards(const CardList& hand, const CardList& taken) {
    RuleResultInfo best = getResultInfo(hand, taken);
    return best.valid ? std::move(best.combinationCards) : MeldList{};
}

CardList RuleCommon::getTrashCards(const CardList& hand, const CardList& taken) {
    RuleResultInfo best = getResultInfo(hand, taken);
    if (!best.valid) {
        // This is the hand as given, without the taken cards.
        return hand;
    }
    return std::move(best.trashCards);
}

}  // namespace quav
