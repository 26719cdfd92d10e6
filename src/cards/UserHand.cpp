// The user's hand: its order, its score, and which card gets a touch.

#include <algorithm>

#include "cards/GPVorlControlCardLayer.h"
#include "common/SoundManager.h"
#include "rules/GameRuleHelper.h"
#include "rules/RuleCard.h"
#include "table/GPVorlScene.h"

namespace quav {

// Looks for this very card object, not for one of equal value, and gives -1 if the hand does not
// hold it.
int GPVorlControlCardLayer::getIndexCardOnHand(const VorlCard* card) const {
    const CardRow& cards = getListHandCardsMainUser();
    const auto found = std::ranges::find(cards, card, &engine::Handle<VorlCard>::get);
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

void GPVorlControlCardLayer::removeHandCardsByIndex(int cardIndex) {
    const auto found = std::ranges::find(hand(), cardIndex, &VorlCard::getCardIndex);
    if (found != hand().end()) {
        (*found)->removeFromParent();
        hand().erase(found);
    }
}

// Only the cards outside the melds count towards the score.
void GPVorlControlCardLayer::calculateScoreCardOnHand() {
    _scene->updateScoreBox(GameRuleHelper::calculatorListCard(getQorn(hand()).leftovers), kUserSlot);
}

void GPVorlControlCardLayer::highlightQorn(const MeldList& melds, bool withSound) {
    for (VorlCard* card : hand()) {
        if (anyHolds(melds, card->getCardValue())) {
            card->setEffectHightLightQorn(true);
            if (withSound) {
                SoundManager::playSoundEffect(SoundEvent::HighlightMeld);
            }
        }
    }
}

void GPVorlControlCardLayer::arrangeCardOnHand(int fromIndex, int toIndex) {
    // A copy of the handle, not a reference: after the erase a reference would no longer name this
    // card.
    const engine::Handle<VorlCard> card = hand().at(fromIndex);
    hand().erase(hand().begin() + fromIndex);
    // The card is already out of the row here, so toIndex is the place where it ends up. Moving 0
    // to 2 in A B C D gives B C D and then B C A D. toIndex may be at most the old size minus one.
    hand().insert(hand().begin() + toIndex, card);
    playEffectSortCardsOnHand();
}

// The melds first, then the other cards from low to high.
void GPVorlControlCardLayer::arrangeCardOnHandQorn() {
    if (std::ssize(hand()) <= kMinMeldSize) {
        sortIncrease(hand());
        return;
    }
    auto [groups, leftovers] = getQorn(hand());
    RuleCard::sortAsc(leftovers);
    // The leftovers join as the last group, so one loop lays out melds and single cards alike.
    groups.push_back(leftovers);
    CardRow ordered;
    for (const CardList& group : groups) {
        for (const CardValue value : group) {
            ordered.emplace_back(findCard(hand(), value));
        }
    }
    // Assigned only when the new row is complete, because findCard searches the old one until
    // then.
    hand() = ordered;
}

// Any drag is ended first, but a card that flies back counts as dragged until it lands. In that
// case the hand keeps its order, and nothing is sorted under the moving card.
void GPVorlControlCardLayer::arrangeCardOnHandAfterPickCard() {
    releaseHand();
    if (std::ranges::none_of(hand(), &VorlCard::isDragging)) {
        arrangeCardOnHandQorn();
        playEffectSortCardsOnHand();
    }
}

// Lowers the selected cards without animation. unSelected ignores a card in another state, so a
// card being dragged stays where it is.
void GPVorlControlCardLayer::startDrap() {
    for (VorlCard* card : hand()) {
        card->unSelected(false);
    }
}

void GPVorlControlCardLayer::forceUndrapAllCards() {
    if (VorlCard* card = touchedCard(); card && card->isDragging()) {
        // The touch goes first: a dragged card without a touch is one that flies back, and
        // shiftInHand can then aim it at a new slot. It also keeps later moves of the finger from
        // reaching the card.
        card->setTouch(nullptr);
        card->unDrag();
    }
}

void GPVorlControlCardLayer::releaseHand() {
    startDrap();
    forceUndrapAllCards();
}

// The card's stored touch is the only record of which one the finger holds. onTouchBegan turns a
// second finger away while there is such a card.
VorlCard* GPVorlControlCardLayer::touchedCard() const {
    const CardRow& cards = getListHandCardsMainUser();
    const auto found = std::ranges::find_if(cards, [](const VorlCard* card) { return card->getTouch(); });
    return found == cards.end() ? nullptr : found->get();
}

bool GPVorlControlCardLayer::acceptsHandTouches() const {
    return _handTouchEnabled && _sortEnabled && _actionMode != ActionMode::Locked;
}

bool GPVorlControlCardLayer::onTouchBegan(const engine::Touch& touch) {
    if (!acceptsHandTouches() || touchedCard()) {
        return false;
    }
    // Searched from the end of the row, so where neighbours overlap the later card gets the touch.
    const auto topmost = std::find_if(hand().rbegin(), hand().rend(), [&](const VorlCard* card) {
        return card->containPoint(card->toLocal(touch.location));
    });
    // A locked card claims the touch without storing it, so the moves and the end that follow find
    // no touched card and do nothing.
    return topmost != hand().rend() && (*topmost)->onTouchBegan(touch);
}

void GPVorlControlCardLayer::onTouchMoved(const engine::Touch& touch) {
    if (VorlCard* card = touchedCard()) {
        card->onTouchMoved(touch);
    }
}

void GPVorlControlCardLayer::onTouchEnded(const engine::Touch& touch) {
    // Looked up before the card handles the end, which clears its touch; afterwards touchedCard()
    // would no longer find it.
    VorlCard* touched = touchedCard();
    if (!touched) {
        return;
    }
    touched->onTouchEnded(touch);
    if (_actionMode == ActionMode::Throw && touched->isSelected()) {
        // Only one card can be thrown.
        for (VorlCard* card : hand()) {
            if (card != touched) {
                card->unSelected(true);
            }
        }
    }
}

void GPVorlControlCardLayer::onTouchCancelled(const engine::Touch& touch) {
    if (VorlCard* card = touchedCard()) {
        card->onTouchCancelled(touch);
    }
}

}  // namespace quav
