// RuleCommon::getResultInfo: the walk of RuleCommon::parseCardsLevel2, in the same order, over bit sets.

#include <algorithm>
#include <climits>

#include "rules/CardSet.h"
#include "rules/RuleCommon.h"

namespace quav {
namespace {

using namespace cardset;

// Visits the melds of RuleCommon::getAllSameRank, in its order.
template <typename Visit>
void forEachSet(CardSet cards, const Visit& visit) {
    // Each bit of `ranks` is the suit-0 card of one rank, so clearing the highest bit moves on to
    // the next lower rank.
    for (CardSet ranks = ranksWithSets(cards); ranks != 0; ranks ^= only(highest(ranks))) {
        const int rank = RuleCard::getRank(highest(ranks));
        const CardSet group = ofRank(cards, rank);
        visit(group);
        if (group == ofRank(~CardSet{0}, rank)) {
            // Leaving out suit 0 first gives suits 3, 2, 1, the first three that
            // RuleCommon::combinations would pick from a full rank.
            for (int suit = 0; suit < kSuitCount; ++suit) {
                visit(group ^ ofSuit(group, suit));
            }
        }
    }
}

// Visits the melds of RuleCommon::getAllStraightSameSuit, in its order.
template <typename Visit>
void forEachRun(CardSet cards, const Visit& visit) {
    CardSet tops = runTops(cards);
    for (int suit = kSuitCount - 1; tops != 0; --suit) {
        while (ofSuit(tops, suit) != 0) {
            const CardValue top = highest(ofSuit(tops, suit));
            // The two lowest cards of a stretch are never tops, so counting starts at 2: a stretch
            // of five has three tops, and 2 + 3 = 5.
            int size = kMinMeldSize - 1;
            for (CardSet next = only(top); (tops & next) != 0; next = oneRankDown(next)) {
                tops ^= next;
                ++size;
            }
            for (int length = std::min(size, kFullHandSize); length >= kMinMeldSize; --length) {
                for (int skipped = 0; skipped + length <= size; ++skipped) {
                    visit(runDownFrom(top - skipped * kSuitCount, length));
                }
            }
        }
    }
}

// Tries the melds depth first and keeps the best arrangement met so far. The constructor runs the
// whole search; result only turns the outcome into lists.
class ArrangementSearch {
public:
    ArrangementSearch(CardSet hand, CardSet taken) : _taken(taken) { expand(hand | taken, 0); }

    RuleResultInfo result(const CardList& hand, const CardList& taken) const {
        RuleResultInfo best;
        best.valid = (_bestLeftovers & _taken) == 0;
        // Takes the penalty for an invalid arrangement off again: 1024 + 12 becomes 12.
        best.score = _bestCost % kInvalidCost;
        best.combinationCards.reserve(_bestMeldCount);
        // Last chosen first, because parseCardsLevel2 adds each meld as its recursion returns.
        for (int i = _bestMeldCount - 1; i >= 0; --i) {
            best.addCombinationCard(toList(_bestMelds[i]));
        }
        best.trashCards = _tied ? toList(_bestLeftovers) : leftoversAsHeld(hand, taken);
        return best;
    }

private:
    // More than all the cards are worth, so that any valid arrangement costs less than any other.
    static constexpr int kInvalidCost = 1024;
    using Melds = std::array<CardSet, kDeckSize / kMinMeldSize>;

    // Candidates are found anew at each level: removing a meld splits a run, which changes their order.
    void expand(CardSet cards, int depth) {
        bool anyMeld = false;
        const auto choose = [&](CardSet meld) {
            if (!hasSeveral(meld & _taken)) {
                anyMeld = true;
                // The first `depth` entries are the melds already removed on this path; a sibling
                // choice overwrites this entry and the deeper ones.
                _chosen[depth] = meld;
                expand(cards ^ meld, depth + 1);
            }
        };
        forEachSet(cards, choose);
        forEachRun(cards, choose);
        if (!anyMeld) {
            consider(cards, depth);
        }
    }

    // Lower cost wins, then the lower set of leftovers: cards 48 and 4 are worth 15, as are 44 and
    // 8, but the second pair wins because 44 is below 48. An exact repeat keeps the earlier
    // arrangement. Replacing the best clears the tie, even at equal cost.
    void consider(CardSet leftovers, int meldCount) {
        const int cost = points(leftovers) + ((leftovers & _taken) != 0 ? kInvalidCost : 0);
        if (cost < _bestCost || (cost == _bestCost && leftovers < _bestLeftovers)) {
            _bestCost = cost;
            _bestLeftovers = leftovers;
            _bestMeldCount = meldCount;
            std::copy_n(_chosen.begin(), meldCount, _bestMelds.begin());
            _tied = false;
        } else if (cost == _bestCost) {
            _tied = true;
        }
    }

    // Keeps the order of `hand`, then of `taken`. Clearing each placed card from `missing` keeps a
    // card that is in both lists from being written twice, past the end of the list.
    CardList leftoversAsHeld(const CardList& hand, const CardList& taken) const {
        CardList list(std::popcount(_bestLeftovers));
        auto place = list.begin();
        CardSet missing = _bestLeftovers;
        for (const CardList* source : {&hand, &taken}) {
            for (const CardValue card : *source) {
                if ((missing & only(card)) != 0) {
                    missing ^= only(card);
                    *place++ = card;
                }
            }
        }
        return list;
    }

    CardSet _taken;
    Melds _chosen;
    Melds _bestMelds;
    int _bestMeldCount = 0;
    // Any first arrangement costs less than this, so the best fields are filled before result
    // reads them.
    int _bestCost = INT_MAX;
    CardSet _bestLeftovers = 0;
    // A later arrangement cost as much as the best one, which sorts its leftovers
    // (RuleResultInfo::compareTo).
    bool _tied = false;
};

}  // namespace

RuleResultInfo RuleCommon::getResultInfo(const CardList& hand, const CardList& taken) {
    const std::optional<CardSet> handSet = fromList(hand);
    const std::optional<CardSet> takenSet = fromList(taken);
    // A repeated card or a value outside the deck has no bit set, so such input takes the slower
    // walk over lists.
    if (!handSet || !takenSet) {
        return getResultInfoPlain(hand, taken);
    }
    return ArrangementSearch(*handSet, *takenSet).result(hand, taken);
}

}  // namespace quav
