/*
 * Finds runs and sets in a list of card values and settles which to keep where some share a card.
 * getQornOverlap gathers the whole groups and reports clashes; the one-list getQorn resolves them
 * by comparing arrangements, while the two-list functions start from RuleShowCard::suggest. Values
 * of one suit lie kSuitCount apart, which runsIn uses to step from rank to rank. Nothing is kept
 * between calls, but the order of the lists matters, because equal arrangements are decided by it.
 */
#include "cards/MeldSearch.h"

#include "rules/GameRuleHelper.h"
#include "rules/RuleCard.h"
#include "rules/RuleShowCard.h"

namespace quav {
namespace {

template <class List>
void append(List& list, const List& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Moves the group into `melds` if it is large enough, and empties it.
void closeGroup(CardList& group, MeldList& melds) {
    if (std::ssize(group) >= kMinMeldSize) {
        melds.push_back(group);
    }
    group.clear();
}

// Suit by suit, each ascending and as long as it can be.
MeldList runsIn(const CardList& values) {
    MeldList runs;
    CardList run;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        for (CardValue card = suit; card < kDeckSize; card += kSuitCount) {
            if (holds(values, card)) {
                run.push_back(card);
            } else {
                closeGroup(run, runs);
            }
        }
        // Closes a run that reaches the highest rank; without this it would go on into the next
        // suit.
        closeGroup(run, runs);
    }
    return runs;
}

MeldList setsIn(const CardList& values) {
    MeldList sets;
    CardList set;
    for (int rank = 0; rank < kRankCount; ++rank) {
        for (int suit = 0; suit < kSuitCount; ++suit) {
            if (const CardValue card = RuleCard::getIndex(rank, suit); holds(values, card)) {
                set.push_back(card);
            }
        }
        closeGroup(set, sets);
    }
    return sets;
}

MeldList runsThenSets(const CardList& values) {
    MeldList melds = runsIn(values);
    append(melds, setsIn(values));
    return melds;
}

// Needs at least two cards. Cards of a set share their rank, so the first two are enough to tell.
bool isRun(const CardList& meld) {
    return RuleCard::getRank(meld[0]) != RuleCard::getRank(meld[1]);
}

// Each clashing meld, together with what the other cards then give: everything, or where those clash in
// turn, each one of them. The second and later choices come after all the first ones.
std::vector<MeldList> arrangementsOf(const CardList& values, const MeldList& clashing) {
    std::vector<MeldList> arrangements;
    // Kept apart so that they end up last: getQorn takes the first of equally cheap arrangements.
    std::vector<MeldList> laterChoices;
    for (const CardList& first : clashing) {
        OverlappingMelds rest = getQornOverlap(outsideMelds(values, {first}));
        if (rest.clash) {
            for (std::size_t i = 1; i < rest.melds.size(); ++i) {
                laterChoices.push_back({first, rest.melds[i]});
            }
            rest.melds.resize(1);
        }
        append(arrangements.emplace_back(MeldList{first}), rest.melds);
    }
    append(arrangements, laterChoices);
    return arrangements;
}

}  // namespace

bool anyHolds(const MeldList& melds, CardValue card) {
    return std::ranges::any_of(melds, [card](const CardList& meld) { return holds(meld, card); });
}

CardList outsideMelds(CardList values, const MeldList& melds) {
    // Works on the by-value copy, so the caller's list stays as it was.
    std::erase_if(values, [&](CardValue card) { return anyHolds(melds, card); });
    return values;
}

OverlappingMelds getQornOverlap(const CardList& values) {
    const MeldList runs = runsIn(values);
    MeldList clashingSets;
    MeldList clashingRuns;
    const auto note = [](MeldList& melds, const CardList& meld) {
        // A set can cross several runs and a run several sets; listing each once spares
        // arrangementsOf from trying the same meld again.
        if (std::ranges::count(melds, meld) == 0) {
            melds.push_back(meld);
        }
    };
    for (const CardList& set : setsIn(values)) {
        for (const CardValue card : set) {
            const auto run = std::ranges::find_if(runs, [card](const CardList& r) { return holds(r, card); });
            if (run != runs.end()) {
                note(clashingSets, set);
                note(clashingRuns, *run);
            }
        }
    }
    if (clashingSets.empty()) {
        return {runsThenSets(values), false};
    }
    // Melds that clash with nothing are left out here; arrangementsOf can find them again among
    // the cards outside the meld it has chosen.
    append(clashingSets, clashingRuns);
    return {clashingSets, true};
}

CardInHand getQorn(const CardList& values) {
    auto [melds, clash] = getQornOverlap(values);
    if (clash) {
        // The fewest points left over, then the most runs, then the first.
        const auto cost = [&](const MeldList& arrangement) {
            // Pairs compare by points first, so 3 points left with two runs, (3, -2), beats (3,
            // -1) but loses to (2, 0).
            return std::pair(GameRuleHelper::calculatorListCard(outsideMelds(values, arrangement)),
                             -std::ranges::count_if(arrangement, isRun));
        };
        // A clash means at least one arrangement, so min has something to choose from. If three
        // cards make a meld, 5-6-7 of one suit with two more 7s gives either the set, leaving 5
        // and 6, or the run, leaving two 7s; the cheaper remainder wins.
        melds = std::ranges::min(arrangementsOf(values, melds), {}, cost);
    }
    return {melds, outsideMelds(values, melds)};
}

CardInHand getQorn(const CardList& plain, const CardList& taken) {
    const MeldList melds = RuleShowCard::suggest(plain, taken);
    return {melds, outsideMelds(plain, melds)};
}

CardInHand getQornOfHand(const CardList& plain, const CardList& taken) {
    MeldList best = RuleShowCard::suggest(plain, taken);
    std::ranges::for_each(best, RuleCard::sortDesc);
    CardList all = plain;
    append(all, taken);
    // Whatever the suggested melds leave goes through the quick search, and the melds found there
    // come before the suggested ones. Unlike in the two-list getQorn, leftovers may include taken
    // cards.
    CardInHand result = getQorn(outsideMelds(all, best));
    append(result.melds, best);
    return result;
}

// Gives at most one run and one set, the run first; if both exist they share `card`. The list is
// empty if the card is in neither.
MeldList getQornContainCard(const CardList& values, CardValue card) {
    MeldList melds = runsThenSets(values);
    std::erase_if(melds, [card](const CardList& meld) { return !holds(meld, card); });
    return melds;
}

}  // namespace quav
