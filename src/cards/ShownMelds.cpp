// A seat shows melds, or lays cards off onto melds that are shown.

#include <algorithm>

#include "cards/GPVorlControlCardLayer.h"
#include "common/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widget.h"
#include "rules/GameRuleHelper.h"

namespace quav {
namespace {

// Seconds.
constexpr float kUserMeldSlide = 0.3f;
constexpr float kLayOffSlide = 0.7f;
// Half the lay-off slide.
constexpr float kCloseUpAfterLayOff = 0.35f;

}  // namespace

void GPVorlControlCardLayer::showCardsQorn(int place, const MeldList& melds) {
    const SeatCards& seat = _seats.at(place);
    MeldList fresh = melds;
    // Melds already on the table are dropped, so a caller such as matchEndEachUser can pass a full
    // list without showing any twice. If nothing is new there is no sound, but the discards are
    // still darkened and the hand closed up.
    std::erase_if(fresh, [shown = seat.meldValues()](const CardList& meld) {
        return GameRuleHelper::checkListQornAlreadyShowed(shown, meld);
    });
    if (!fresh.empty()) {
        SoundManager::playSoundEffect(SoundEvent::ShowMelds);
    }
    if (place == kUserPlace) {
        showUserMelds(fresh);
    } else {
        showOtherMelds(place, fresh);
    }
    darken(seat.discards);
    closeUpHand(place, kRevealSlide);
}

void GPVorlControlCardLayer::showUserMelds(const MeldList& melds) {
    SeatCards& seat = _seats[kUserPlace];
    // Goes on from the cards already shown: with one meld of three on the table, the next card
    // gets kUserMeld + 3.
    int zOrder = Z::kUserMeld + static_cast<int>(seat.meldCards().size());
    for (const CardList& values : melds) {
        CardRow& meld = seat.melds.emplace_back();
        for (const CardValue value : values) {
            meld.emplace_back(playFromHand(kUserPlace, value, zOrder++));
        }
    }
    arrangeCardOnQorn(kUserMeldSlide);
    // The first meld moves the discards aside.
    arrangeListThrowCardExclude(kUserPlace);
}

void GPVorlControlCardLayer::showOtherMelds(int place, const MeldList& melds) {
    SeatCards& seat = _seats[place];
    // Has to be read before the loop, since revealInRow overwrites the values and highlights of
    // cards in this same row.
    const CardList taken = partTaken(seat.hand).taken;
    int index = static_cast<int>(seat.meldCards().size());
    for (const CardList& values : melds) {
        CardRow& meld = seat.melds.emplace_back();
        for (const CardValue value : values) {
            meld.emplace_back(revealInRow(place, index++, value, holds(taken, value)));
        }
    }
}

// Turns whatever card is at `index` into `value` instead of looking for a card with that value. A
// row grows by one card at a time, so callers pass rising indexes that begin no further than the
// row's end.
VorlCard* GPVorlControlCardLayer::revealInRow(int place, int index, CardValue value, bool taken) {
    CardRow& row = _seats[place].hand;
    if (index == std::ssize(row)) {
        row.emplace_back(newCard(value, Skin::Table));
        _root->addChild(row.back());
        row.back()->placeAt(otherHandSlots(place, index).back());
    }
    VorlCard* card = row[index];
    card->setCardIndex(value, true);
    card->setCardValue(value);
    card->setHighLight(taken);
    // A taken card is open at once; another one is closed first and opens after kRevealTurn.
    if (taken) {
        card->open(false);
    } else {
        card->close(false);
        card->run(engine::after(kRevealTurn, [card] { card->open(true); }));
    }
    return card;
}

void GPVorlControlCardLayer::giveCards(const std::vector<PointGiveServerDefine>& layOffs, int place) {
    SoundManager::playSoundEffect(SoundEvent::GiveCard);
    const int flightZOrder = place == kUserPlace ? Z::kHandPanel : Z::kFlying;
    for (const PointGive& target : convertListPointGiveServerToListPointGive(layOffs)) {
        VorlCard* card = playFromHand(place, target.card, flightZOrder);
        // The returned index already counts the new card, so inserting at it below keeps the other
        // seat's `hand` row in step with its melds. The user's melds are not part of the hand row,
        // so there only the melds are arranged.
        const int index = insertCardToListQorn(target.place, target.meldIndex, card);
        if (target.place == kUserPlace) {
            card->setScale(kTableCardScale);
            arrangeCardOnQorn(kLayOffSlide);
        } else {
            CardRow& row = _seats[target.place].hand;
            row.emplace(row.begin() + index, card);
            arrangeCardOnHandOtherUsers(target.place, kLayOffSlide);
        }
    }
    // Done once, after all the cards have left the giver's hand.
    closeUpHand(place, kCloseUpAfterLayOff);
}

int GPVorlControlCardLayer::insertCardToListQorn(int place, int meldIndex, VorlCard* card) {
    SeatCards& seat = _seats.at(place);
    CardRow& meld = seat.melds.at(meldIndex);
    // An unknown meldIndex makes at() throw; a known one gets the card at its place in the meld's
    // order.
    meld.emplace(meld.begin() + insertionIndex(meld, card->getCardValue()), card);

    // Built after the insertion so that it includes the card, which is then found by pointer, not
    // by value. Joining a second meld at position 1, behind a first meld of three, gives 3 + 1 =
    // 4.
    const CardRow all = seat.meldCards();
    return static_cast<int>(std::ranges::find(all, card, &engine::Handle<VorlCard>::get) - all.begin());
}

}  // namespace quav
