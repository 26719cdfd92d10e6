/*
 * Picks each move of a computer player from the cards passed in and keeps nothing between calls.
 * Throwing starts from the leftovers of the best arrangement, highest first. At the hard level,
 * when the next seat is the user, both the throw and the choice between drawing and taking look
 * for a leftover which that seat cannot take.
 */
#include "rules/BotHelper.h"

#include <algorithm>

#include "rules/RuleShowCard.h"
#include "rules/RuleTakeCard.h"
#include "rules/RuleUtil.h"

namespace quav {
namespace {

bool guardsAgainst(int level, const SeatGroup& next) {
    return level == BotHelper::kLevelHard && next.isUser;
}

// If the best arrangement is not valid, these are all the cards in hand, including any that form
// melds.
CardList leftoversHighestFirst(const SeatGroup& seat) {
    CardList leftovers = RuleCommon::getTrashCards(seat.hand, seat.taken);
    RuleCard::sortDesc(leftovers);
    return leftovers;
}

// The first match is the most valuable one when the list is sorted highest first.
CardValue firstSafeCard(const CardList& cards, const SeatGroup& next) {
    const auto safe = std::ranges::find_if_not(
        cards, [&](CardValue card) { return RuleTakeCard::canTakeCard(card, next.hand, next.taken); });
    return safe == cards.end() ? kNoCard : *safe;
}

}  // namespace

CardValue BotHelper::getDrawOrTakeCard(int level, CardValue offered, const CardList& /*pile*/,
                                       const SeatGroup& /*previous*/, const SeatGroup& own,
                                       const SeatGroup& next, const SeatGroup& /*other*/) {
    // With nothing safe to throw afterwards, a drawn card is the only chance of a safe throw.
    if (guardsAgainst(level, next) && firstSafeCard(leftoversHighestFirst(own), next) == kNoCard) {
        // Having no leftovers also leads here, since an empty list has no safe card.
        return kNoCard;
    }
    return RuleTakeCard::getTakeCard(offered, own.hand, own.taken);
}

CardValue BotHelper::getThrowCard(int level, const CardList& /*pile*/, const SeatGroup& /*previous*/,
                                  const SeatGroup& own, const SeatGroup& next, const SeatGroup& /*other*/,
                                  const MeldsBySeat& shown) {
    const CardList leftovers = leftoversHighestFirst(own);
    if (leftovers.empty()) {
        return kNoCard;
    }
    if (guardsAgainst(level, next)) {
        if (const CardValue safe = firstSafeCard(leftovers, next); safe != kNoCard) {
            return safe;
        }
    }
    // Cards that could be laid off on a shown meld are worth keeping. With leftovers 40, 21 and 6
    // and only 40 layable, 21 is thrown; if all three are layable, 40 goes.
    CardList notLayable = leftovers;
    for (const RuleGiveCard& give : RuleGiveCard::suggest(own.hand, shown)) {
        RuleUtil::removeAllCards(notLayable, give.cards);
    }
    return notLayable.empty() ? leftovers.front() : notLayable.front();
}

MeldList BotHelper::getShowCard(int /*level*/, const CardList& /*pile*/, const SeatGroup& /*previous*/,
                                const SeatGroup& own, const SeatGroup& /*next*/, const SeatGroup& /*other*/) {
    return RuleShowCard::suggest(own.hand, own.taken);
}

std::vector<RuleGiveCard> BotHelper::getGiveCard(int /*level*/, const CardList& hand,
                                                 const MeldsBySeat& shown) {
    // Unlike `suggest`, this offers a card to one meld only.
    return RuleGiveCard::suggestNonOverlapping(hand, shown);
}

}  // namespace quav
