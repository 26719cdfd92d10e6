/*
 * Works out which hand cards can be attached to the melds on the table. Targets are picked by
 * kind: sets are matched card by card, while runs grow as cards are attached. Both collect their
 * cards in one record per meld, and suggestNonOverlapping calls suggest repeatedly to use each
 * card once.
 */
#include "rules/RuleGiveCard.h"

#include <algorithm>

#include "rules/RuleCommon.h"
#include "rules/RuleUtil.h"

namespace quav {
namespace {

// A meld on the table and its place there. It refers to the meld inside `shown`, which must
// outlive it unchanged.
struct Target {
    int seat;
    int index;
    const CardList& meld;
};

std::vector<Target> targetsWhere(const MeldsBySeat& shown, bool (*accepts)(const CardList&)) {
    std::vector<Target> targets;
    for (const auto& [seat, melds] : shown) {
        for (int index = 0; index < std::ssize(melds); ++index) {
            if (accepts(melds[index])) {
                targets.push_back({seat, index, melds[index]});
            }
        }
    }
    return targets;
}

// Takes the meld by value, so the trial card never reaches the caller's list.
bool fits(CardList meld, CardValue card) {
    meld.push_back(card);
    return RuleCommon::isCombination(meld);
}

// Seat and index together identify a meld; its first card creates the record and later ones join
// it.
void record(std::vector<RuleGiveCard>& records, const Target& target, CardValue card) {
    const auto existing = std::ranges::find_if(records, [&](const RuleGiveCard& give) {
        return give.position == target.seat && give.combinationIndex == target.index;
    });
    if (existing == records.end()) {
        records.emplace_back(target.seat, target.index, CardList{card});
    } else {
        existing->cards.push_back(card);
    }
}

// Starts again from the highest card after each one attached: a card that did not fit may fit now.
void extendRun(std::vector<RuleGiveCard>& records, const Target& target, const CardList& highestFirst) {
    // With the run 8, 12, 16 and the cards 24 and 20, 24 does not fit at first; 20 does, and then
    // 24 follows. An attached card cannot fit again, because its rank would occur twice, so the
    // loop ends.
    CardList grown = target.meld;
    const auto fitsGrown = [&grown](CardValue card) { return fits(grown, card); };
    for (auto next = std::ranges::find_if(highestFirst, fitsGrown); next != highestFirst.end();
         next = std::ranges::find_if(highestFirst, fitsGrown)) {
        grown.push_back(*next);
        record(records, target, *next);
    }
}

}  // namespace

std::vector<RuleGiveCard> RuleGiveCard::suggest(const CardList& hand, const MeldsBySeat& shown) {
    CardList highestFirst = hand;
    // Needed because kNoCard, -1, divides to rank 0 and would pass as a card of that rank.
    std::erase_if(highestFirst, [](CardValue value) { return !isCard(value); });
    RuleCard::sortDesc(highestFirst);

    std::vector<RuleGiveCard> records;
    const std::vector<Target> sets = targetsWhere(shown, RuleCommon::isSameRank);
    // A card may be recorded for a set here and for a run below, so the records can overlap.
    for (const CardValue card : highestFirst) {
        for (const Target& set : sets) {
            if (fits(set.meld, card)) {
                record(records, set, card);
            }
        }
    }
    for (const Target& run : targetsWhere(shown, RuleCommon::isStraightSuit)) {
        extendRun(records, run, highestFirst);
    }
    return records;
}

std::vector<RuleGiveCard> RuleGiveCard::suggestNonOverlapping(const CardList& hand,
                                                              const MeldsBySeat& shown) {
    std::vector<RuleGiveCard> chosen;
    CardList rest = hand;
    // Takes the record worth the most points, removes its cards and asks again with the rest. Each
    // pass uses up at least one card, so this ends. Among equal scores the first record wins.
    for (auto options = suggest(rest, shown); !options.empty(); options = suggest(rest, shown)) {
        chosen.push_back(*std::ranges::max_element(
            options, {}, [](const RuleGiveCard& give) { return RuleCommon::getScore(give.cards); }));
        RuleUtil::removeAllCards(rest, chosen.back().cards);
    }
    return chosen;
}

}  // namespace quav
