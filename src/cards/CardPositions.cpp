// Where the cards of each row belong, and the slides that bring a row there.

#include <algorithm>

#include "cards/GPVorlControlCardLayer.h"
#include "engine/ui/Widget.h"
#include "table/GPVorlEffect.h"
#include "table/GPVorlScene.h"

namespace quav {
namespace {

using engine::Vec2;

// Seconds for one discard row to settle when arrangeListThrowCardExclude lays it out again.
constexpr float kDiscardSlideSeconds = 0.3f;

// How many spacings card `index` lies to the right of the middle of its row.
float fromMiddle(int index, int count) {
    // The cast comes before the halving, so an even row gets half steps: 4 cards give -1.5, -0.5,
    // 0.5 and 1.5, while 5 cards give -2 to 2. Integer division would push even rows off centre.
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

}  // namespace

CardSlots GPVorlControlCardLayer::listPositionCardsOnHandAccordingNumberCards_Straight(int count,
                                                                                       bool world) const {
    CardSlots slots;
    for (int i = 0; i < count; ++i) {
        // The hand's spacing is measured in the panel's own units, so the row is built around the
        // panel's centre and each finished point is turned into a world point only if asked.
        const Vec2 point =
            _handPanel->size().center() + Vec2{_distanceBetweenTwoCards * fromMiddle(i, count), 0};
        // The z order rises with the index, so each card covers part of its left neighbour.
        slots.push_back({.position = world ? _handPanel->toWorld(point) : point, .zOrder = i, .scale = 1});
    }
    return slots;
}

CardSlots GPVorlControlCardLayer::listPositionCardsOnHandAccordingNumberCardsOtherPlayer(int count,
                                                                                         int openCount,
                                                                                         int place) const {
    // The user's hand has its own layout above, so that place gives an empty list here, as does a
    // place out of range. Callers that loop over the slots then move nothing.
    if (!isPlace(place) || place == kUserPlace) {
        return {};
    }
    // Only the right-hand seat grows leftward from its deal position; the others grow rightward.
    // The position is where the card with index 0 lies.
    return listPositionCardsOnHandAccordingNumberCardsOtherPlayer_Straight(
        count, openCount, place != kRightPlace, _scene->getDealPos()[place]);
}

CardSlots GPVorlControlCardLayer::listPositionCardsOnHandAccordingNumberCardsOtherPlayer_Straight(
    int count, int openCount, bool rightward, Vec2 base) {
    // Whichever way the row grows, a card lies on its left neighbour and leaves that one's index clear.
    const int direction = rightward ? 1 : -1;
    CardSlots slots;
    for (int i = 0; i < count; ++i) {
        // Counting down for a leftward row keeps the overlap the same: a rightward row gets 3000,
        // 3001, 3002, a leftward one 3000, 2999, 2998.
        slots.push_back(
            {.position = base, .zOrder = Z::kOtherHand + i * direction, .scale = kTableCardScale});
        // The gap after a card depends on whether that card is open, so the open ones must come
        // first in the row. With 4 cards, 2 of them open, and spacings of 25 and 16, the offsets
        // are 0, 25, 50 and 66.
        const float gap = i < openCount ? DISTANCE_BETWEEN_TWO_CARD_OTHER_PLAYER
                                        : DISTANCE_BETWEEN_TWO_CARD_OTHER_PLAYER_HIDE;
        base.x += gap * static_cast<float>(direction);
    }
    return slots;
}

// The result is indexed by place and holds world points, the user's included. Other seats are laid
// out with no open card, as their hands are still hidden during the deal.
std::vector<CardSlots> GPVorlControlCardLayer::listPositionCardsOnHandAccordingNumberCardsOfAllPlayers(
    const std::vector<CardList>& hands) const {
    std::vector<CardSlots> slots;
    for (int place = 0; place < std::ssize(hands); ++place) {
        const int count = static_cast<int>(hands[place].size());
        slots.push_back(place == kUserPlace
                            ? listPositionCardsOnHandAccordingNumberCards_Straight(count, true)
                            : listPositionCardsOnHandAccordingNumberCardsOtherPlayer(count, 0, place));
    }
    return slots;
}

// Works from the number of discards the seat holds now, so a card must be added or removed before
// the points are asked for.
std::vector<Vec2> GPVorlControlCardLayer::getThrowCardPosition(int place) const {
    if (!isPlace(place)) {
        return {};
    }
    const int count = static_cast<int>(_seats[place].discards.size());
    // Once the user has shown a meld, the discards move to another anchor and end there instead of
    // being centred.
    const bool besideMelds = place == kUserPlace && !_seats[place].melds.empty();
    const Vec2 anchor = besideMelds ? _scene->getThrowCardMainUserPos() : _scene->getThrowPos()[place];
    // Offset in spacings from the anchor. For 3 discards the left seat gets 0, 1, 2; the right
    // seat, or the user beside melds, gets -2, -1, 0; any other row gets -1, 0, 1.
    const auto fromAnchor = [&](int index) {
        if (place == kLeftPlace) {
            return static_cast<float>(index);
        }
        return place == kRightPlace || besideMelds ? static_cast<float>(index - (count - 1))
                                                   : fromMiddle(index, count);
    };
    std::vector<Vec2> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        points.push_back(anchor + Vec2{DISTANCE_BETWEEN_TWO_THROW_CARD * fromAnchor(i), 0});
    }
    return points;
}

VorlCardProperty GPVorlControlCardLayer::tableSlot(Vec2 world, int zOrder) const {
    return {.position = _root->toLocal(world), .zOrder = zOrder, .scale = kTableCardScale};
}

CardSlots GPVorlControlCardLayer::handSlots() const {
    const int count = static_cast<int>(getListHandCardsMainUser().size());
    // The user's cards are children of the hand panel, so their slots stay in its space.
    return listPositionCardsOnHandAccordingNumberCards_Straight(count, false);
}

CardSlots GPVorlControlCardLayer::otherHandSlots(int place, int openCount) const {
    const int count = static_cast<int>(_seats[place].hand.size());
    CardSlots slots = listPositionCardsOnHandAccordingNumberCardsOtherPlayer(count, openCount, place);
    // Cards of other seats are children of the root, while the layout gives world points.
    for (VorlCardProperty& slot : slots) {
        slot.position = _root->toLocal(slot.position);
    }
    return slots;
}

// Slot i belongs to card i, so the hand must have its final order and size before this runs. The
// effect layer gets the same slots along with the panel whose space they are in.
void GPVorlControlCardLayer::playEffectSortCardsOnHand() {
    calculateScoreCardOnHand();
    const CardSlots slots = handSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        hand()[i]->shiftInHand(slots[i]);
    }
    _scene->getEffectLayer()->updateEffectHintGiveCardAfterSortCardOnHand(_handPanel, hand(), slots);
}

void GPVorlControlCardLayer::arrangeCardOnHandOtherUsers(int place, float seconds) {
    // Cards that were just shown need their room before they have turned face up.
    const SeatCards& seat = _seats[place];
    const auto faceUp = std::ranges::count_if(seat.hand, &VorlCard::isOpen);
    // The larger count wins: a meld of 3 that is still face down gives max(0, 3) = 3, while a lone
    // face-up card with no meld gives max(1, 0) = 1.
    const auto openCount = std::max(faceUp, std::ssize(seat.meldCards()) + std::ssize(seat.endCards));
    const CardSlots slots = otherHandSlots(place, static_cast<int>(openCount));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        seat.hand[i]->slideTo(slots[i], seconds);
    }
}

void GPVorlControlCardLayer::closeUpHand(int place, float otherSeconds) {
    if (place == kUserPlace) {
        playEffectSortCardsOnHand();
    } else {
        arrangeCardOnHandOtherUsers(place, otherSeconds);
    }
}

// The whole row slides, not just the newest card, because a centred row shifts by half a spacing
// with each discard. Later discards lie on top of earlier ones.
void GPVorlControlCardLayer::arrangeListThrowCardExclude(int place) {
    const std::vector<Vec2> points = getThrowCardPosition(place);
    for (int i = 0; i < std::ssize(points); ++i) {
        _seats[place].discards[i]->slideTo(tableSlot(points[i], Z::kDiscard + i), kDiscardSlideSeconds);
    }
}

void GPVorlControlCardLayer::arrangeCardOnQorn(float seconds) {
    Vec2 point = _scene->getQornCardMainUserPos();
    int zOrder = Z::kUserMeld;
    // All melds form one unbroken run with even spacing. The point advances in world space, and
    // tableSlot converts each one to the root's space.
    for (VorlCard* card : _seats[kUserPlace].meldCards()) {
        card->slideTo(tableSlot(point, zOrder++), seconds);
        point.x += DISTANCE_BETWEEN_TWO_THROW_CARD;
    }
}

}  // namespace quav
