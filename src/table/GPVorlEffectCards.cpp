/*
 * Flies single cards towards a hand and marks the cards that may be laid off. A flight uses a
 * temporary card under the root, which starts with the scale, rotation and position of one slot
 * and ends with those of another. The markers sit in the hint layer instead and are also kept in a
 * map by place and card value, through which they are replaced and moved.
 */
#include "cards/VorlCard.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widget.h"
#include "table/GPVorlEffect.h"

// The effects that fly a card to the user's hand, and the markers over cards that may be laid off.

namespace quav {
namespace {

using namespace engine::actions;

constexpr float kLiftSeconds = 0.05f;
constexpr float kPauseSeconds = 0.1f;

}  // namespace

VorlCard* GPVorlEffect::createFlyingCard(int value, const VorlCardProperty& from) {
    VorlCard* card = VorlCard::create(nullptr);
    card->setCardIndex(value, false);
    card->setCardValue(value);
    card->setBack(kCardBackId);
    card->setScale(from.scale);
    card->setRotation(from.rotation);
    put(card, from.position);
    return card;
}

void GPVorlEffect::showEffectDrawCard(const VorlCardProperty& from, const VorlCardProperty& to,
                                      Completion completion) {
    constexpr engine::Vec2 kLift{0, 10};
    constexpr float kSeconds = 0.3f;

    VorlCard* card = createFlyingCard(kNoCard, from);
    card->close(false);
    // The completion comes after 0.05 + 0.1 + 0.3 + 0.1 = 0.55 seconds and before the flying card
    // is removed, so the real card can appear without a gap. The target is converted once, here,
    // so a later move of the hand is not followed.
    card->run(
        sequence(moveBy(kLiftSeconds, kLift), delay(kPauseSeconds),
                 together(eased(Ease::CubicOut, moveTo(kSeconds, _root->toLocal(to.position))),
                          eased(Ease::BackOut, scaleTo(kSeconds, to.scale)), rotateTo(kSeconds, to.rotation)),
                 after(kPauseSeconds, std::move(completion)), removeSelf()));
}

void GPVorlEffect::showEffectTakeCard(int value, float wait, const VorlCardProperty& from,
                                      const VorlCardProperty& to, Completion completion) {
    constexpr engine::Vec2 kLift{0, 15};
    constexpr float kSeconds = 0.4f;

    VorlCard* card = createFlyingCard(value, from);
    card->open(false);
    card->setHighLight(true);
    card->run(sequence(delay(wait), moveBy(kLiftSeconds, kLift),
                       together(eased(Ease::CubicIn, moveTo(kSeconds, _root->toLocal(to.position))),
                                scaleTo(kSeconds, to.scale), rotateTo(kSeconds, to.rotation)),
                       after(kPauseSeconds, std::move(completion)), removeSelf()));
}

void GPVorlEffect::showEffectHintGiveCard(engine::Widget* pattern, int place, int card, engine::Vec2 point) {
    constexpr engine::Vec2 kBob{0, 18};
    constexpr float kBobSeconds = 0.4f;

    engine::Handle<Node>& marker = _hintsByCard[place][card];
    // Without this, a second call for the same card would leave the old marker bobbing with no
    // entry to reach it by.
    if (marker) {
        marker->removeFromParent();
    }
    marker = engine::clone(pattern);
    marker->setVisible(true);
    marker->setPosition(_hintLayer->toLocal(point));
    _hintLayer->addChild(marker);
    // The two moves cancel out, so the marker is back at its start every 0.8 seconds and does not
    // drift.
    marker->run(ambient(forever(sequence(moveBy(kBobSeconds, kBob), moveBy(kBobSeconds, -kBob)))));
}

void GPVorlEffect::updateEffectHintGiveCardAfterSortCardOnHand(
    Node* handPanel, const std::vector<engine::Handle<VorlCard>>& cards,
    const std::vector<VorlCardProperty>& slots) {
    // Card i belongs to slot i, so lists of unequal length cannot be matched and the markers stay
    // where they are.
    if (cards.size() != slots.size()) {
        return;
    }
    const auto& markers = _hintsByCard[kUserPlace];
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (const auto found = markers.find(cards[i]->getCardValue()); found != markers.end()) {
            // Only x is set, because the bobbing action is moving y. The slot is converted from
            // the panel to the world and then to the hint layer, the marker's parent.
            found->second->setPositionX(_hintLayer->toLocal(handPanel->toWorld(slots[i].position)).x);
        }
    }
}

void GPVorlEffect::clearEffectHintGiveCard() {
    // Layer and map are emptied together; a marker left in the map would still be moved after it
    // had gone from the layer.
    _hintLayer->removeAllChildren();
    _hintsByCard = {};
}

}  // namespace quav
