// A seat draws, takes the previous seat's discard, or throws.

#include <algorithm>

#include "cards/GPVorlControlCardLayer.h"
#include "cards/MeldSearch.h"
#include "common/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widget.h"
#include "table/GPVorlEffect.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::Handle;

// Seconds. Each step of a draw or a take counts from the one before.
constexpr float kCloseUpAfterThrow = 0.15f;
// For other seats the cards slide within the row, while the user's cards fly through the effect
// layer, so the two have separate times.
constexpr float kOtherDrawSlide = 0.3f;
constexpr float kUserDrawFlight = 0.7f;
constexpr float kTakeSparkle = 0.5f;
constexpr float kOtherTakeSlide = 0.4f;
constexpr float kUserTakeFlight = 0.8f;
// The user's take runs 0.5 + 0.8 + 0.1 = 1.4 seconds before sorting is allowed again.
constexpr float kUserTakeSettle = 0.1f;
// From the start of a take until the discard that makes up for it slides over.
constexpr float kSwapAfterOtherTake = 1.1f;
// Longer than the 1.4 seconds of the user's take, so the discard slides once that is over;
// likewise the 1.1 for other seats exceeds 0.5 + 0.4 = 0.9.
constexpr float kSwapAfterUserTake = 1.8f;

}  // namespace

// Brings a waiting discard to its place first, then darkens the discards already on the table. The
// new card joins its row after that and so is not darkened with them.
void GPVorlControlCardLayer::throwCard(int place, CardValue value) {
    SoundManager::playSoundEffect(SoundEvent::ThrowCard);
    slideMovedDiscard();
    for (const SeatCards& seat : _seats) {
        darken(seat.discards);
    }
    CardRow& discards = _seats.at(place).discards;
    // The row's size is read before the card is added: the third discard gets Z::kDiscard + 2 and
    // lies above the first two.
    discards.emplace_back(playFromHand(place, value, Z::kDiscard + static_cast<int>(discards.size())));
    arrangeListThrowCardExclude(place);
    closeUpHand(place, kCloseUpAfterThrow);
}

void GPVorlControlCardLayer::drawCard(int place, CardValue value) {
    SoundManager::playSoundEffect(SoundEvent::DrawCard);
    if (place == kUserPlace) {
        drawIntoHand(value);
        return;
    }
    VorlCard* card = newCard(value, Skin::Table);
    card->setScale(GPVorlInterfaceLayer::_scaleDrawCard);
    // The scene gives the pile's position in world coordinates, so it is converted to those of the
    // root that will hold the card.
    card->setPosition(_root->toLocal(_scene->getRealPositionOfDrawCardAtBase()));
    _root->addChild(card, Z::kFlying);
    _seats.at(place).hand.emplace_back(card);
    arrangeCardOnHandOtherUsers(place, kOtherDrawSlide);
}

// The card joins the hand at once but stays invisible while the effect layer shows the flight; the
// end of the flight reveals it. The melds are searched after the slot is reserved, so the new card
// takes part.
void GPVorlControlCardLayer::drawIntoHand(CardValue value) {
    const Handle<VorlCard> card = reserveHandSlot(value);
    const MeldList melds = getQornContainCard(valuesOf(hand()), value);
    playEffectSortCardsOnHand();

    const VorlCardProperty deck{.position = _scene->getRealPositionOfDrawCardAtBase(),
                                .scale = GPVorlInterfaceLayer::_scaleDrawCard};
    _scene->getEffectLayer()->showEffectDrawCard(deck, lastHandSlotInWorld(), [this, card, melds] {
        card->setVisible(true);
        card->open(true);
        highlightQorn(melds, true);
    });
    // Runs on its own clock of 0.7 seconds, not on the end of the effect. Sorting is switched back
    // on whether or not the card completes a meld.
    run(after(kUserDrawFlight, [this, melds] {
        if (!melds.empty()) {
            arrangeCardOnHandAfterPickCard();
        }
        _sortEnabled = true;
    }));
}

void GPVorlControlCardLayer::takeCard(int place, int fromPlace, CardValue value, int swapPlace) {
    slideMovedDiscard();
    CardRow& discards = _seats.at(fromPlace).discards;
    // With no discard to take, nothing else happens: no sound, no effect and no swap.
    if (discards.empty()) {
        return;
    }
    // Held by a handle before the row lets go of it, since the steps below still use the card.
    const Handle<VorlCard> discard = discards.back();
    discards.pop_back();

    SoundManager::playSoundEffect(SoundEvent::TakeCard);
    showEffectTakeCardParticle(discard->position(), discard->zOrder() - 1);
    if (place == kUserPlace) {
        takeIntoHand(discard, value);
    } else {
        takeIntoRow(discard, place);
    }
    // Comes after the pop, because the swap compares row lengths and the row that lost its card
    // must already be shorter. The last discard of swapPlace then fills the gap.
    swapCardOnTable(swapPlace, fromPlace, place == kUserPlace ? kSwapAfterUserTake : kSwapAfterOtherTake);
}

void GPVorlControlCardLayer::takeIntoRow(VorlCard* discard, int place) {
    discard->setHide(false);
    discard->setHighLight(true);
    discard->setZOrder(Z::kFlying);

    // After the cards that lie open already: the shown melds, then those taken before.
    SeatCards& seat = _seats.at(place);
    const auto afterMelds = seat.hand.begin() + std::ssize(seat.meldCards());
    // With three meld cards, one highlighted card taken earlier and five closed ones, the search
    // starts at index 3, stops at index 4, and the card goes in there.
    seat.hand.emplace(std::ranges::find_if_not(afterMelds, seat.hand.end(), &VorlCard::getHighLight),
                      discard);
    run(after(kTakeSparkle, [this, place] { arrangeCardOnHandOtherUsers(place, kOtherTakeSlide); }));
}

void GPVorlControlCardLayer::takeIntoHand(VorlCard* discard, CardValue value) {
    hideDrawAndTake();
    const Handle<VorlCard> card = reserveHandSlot(value);
    card->open(false);
    card->setHighLight(true);
    const MeldList melds = getQornContainCard(valuesOf(hand()), value);
    playEffectSortCardsOnHand();

    // Recorded now, because the discard removes itself after the sparkle, just when the flight is
    // due to start.
    const VorlCardProperty from{.position = discard->worldPosition(), .scale = kTableCardScale};
    const auto fly = [this, card, melds, value, from, to = lastHandSlotInWorld()] {
        _scene->getEffectLayer()->showEffectTakeCard(value, 0, from, to, [this, card, melds] {
            card->setVisible(true);
            highlightQorn(melds, true);
        });
    };
    const auto joinMeld = [this, melds] {
        if (!melds.empty()) {
            arrangeCardOnHandAfterPickCard();
        }
    };
    // The flight starts at 0.5 seconds, the meld is joined at 1.3 and sorting is allowed at 1.4.
    run(sequence(after(kTakeSparkle, fly), after(kUserTakeFlight, joinMeld),
                 after(kUserTakeSettle, [this] { _sortEnabled = true; })));
    // It is in no row any more, so it sees to its own removal.
    discard->run(sequence(delay(kTakeSparkle), removeSelf()));
}

// Puts a hidden card at the end of the hand and returns it. Sorting stays off from here on, so the
// caller has to switch it on again when its animation ends.
VorlCard* GPVorlControlCardLayer::reserveHandSlot(CardValue value) {
    _sortEnabled = false;
    releaseHand();
    removeEffectHighlight(kTakeHighlight);

    VorlCard* card = newCard(value, Skin::Hand);
    card->setVisible(false);
    _handPanel->addChild(card);
    hand().emplace_back(card);
    // The slots are asked for after the card was added, so the last one belongs to it.
    card->placeAt(handSlots().back());
    return card;
}

// Converts the position alone; the slot's other properties stay as the hand panel has them.
VorlCardProperty GPVorlControlCardLayer::lastHandSlotInWorld() const {
    VorlCardProperty slot = handSlots().back();
    slot.position = _handPanel->toWorld(slot.position);
    return slot;
}

// The rows change at once, as on the server, so a card thrown before the slide cannot be taken for this one.
bool GPVorlControlCardLayer::swapCardOnTable(int fromPlace, int toPlace, float delay) {
    if (!isPlace(fromPlace) || !isPlace(toPlace)) {
        return false;
    }
    CardRow& from = _seats[fromPlace].discards;
    CardRow& to = _seats[toPlace].discards;
    // Moves a card only from a longer row to a shorter one: 3 and 2 become 2 and 3, while 2 and 2
    // stay. It also rules out an empty source row, so back() below has a card.
    if (to.size() >= from.size()) {
        return false;
    }
    _movedDiscard = to.emplace_back(from.back());
    from.pop_back();
    // The tag makes a new wait replace an earlier one, so one slide at most is pending.
    runInstead(after(delay, [this] { slideMovedDiscard(); }), ActionTag::MovedDiscard);
    return true;
}

// Emptying the member first makes this work once per swap: if a throw or take calls it early, the
// timer later finds nothing to do.
void GPVorlControlCardLayer::slideMovedDiscard() {
    if (const Handle<VorlCard> card = std::exchange(_movedDiscard, nullptr)) {
        card->setHide(false);
        card->setZOrder(Z::kFlying);
        for (int place = 0; place < kPlaceCount; ++place) {
            arrangeListThrowCardExclude(place);
        }
    }
}

}  // namespace quav
