// Offering the user a step: its button, the arrow over it, and the suggested cards.

#include "cards/GPVorlControlCardLayer.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widget.h"
#include "table/GPVorlEffect.h"
#include "table/GPVorlScene.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::Vec2;
using engine::Widget;

// Lets the move before come to rest.
constexpr float kHintDelaySeconds = 0.5f;

constexpr float kArrowGap = 24;
constexpr float kArrowBob = 18;
constexpr float kArrowBobSeconds = 0.35f;

constexpr float kTakeFrameGrowth = 5;
constexpr Vec2 kTakeFrameOffset{1, 0};

// On the blank top of the raised card: any higher, it would cover the suits of the row on the table.
constexpr Vec2 kHandMarkerOffset{0, 56};
// Small enough to fit beside a "10".
constexpr float kHandMarkerScale = 0.75f;
// Over the left edge of a card on the table.
constexpr Vec2 kMeldMarkerOffset{-25.5f, 49};

// Shows or hides a button together with the arrow that bobs over it, or to its right.
void offer(Widget& button, Widget& arrow, bool show, bool fromTheRight = false) {
    constexpr float kPointingLeft = 90;
    button.setVisible(show);
    arrow.setVisible(show);
    arrow.stopAllActions();
    if (!show) {
        return;
    }
    const Vec2 away = fromTheRight ? Vec2{1, 0} : Vec2{0, 1};
    const float extent = fromTheRight ? button.size().width : button.size().height;
    const Vec2 bob = away * kArrowBob;
    arrow.setRotation(fromTheRight ? kPointingLeft : 0);
    arrow.setPosition(button.position() + away * (extent / 2 + kArrowGap));
    arrow.run(ambient(forever(sequence(moveBy(kArrowBobSeconds, bob), moveBy(kArrowBobSeconds, -bob)))));
}

// The world point over the gap before card `index` of a meld, or after its last card.
Vec2 gapInMeld(const CardRow& meld, int index, bool rightward) {
    const VorlCard& first = *meld.front();
    // A row that grows leftwards has that gap on the right of the card's index.
    const int spacings = rightward ? index : 1 - index;
    return first.parent()->toWorld(first.getProperty().position + kMeldMarkerOffset) +
           Vec2{GPVorlControlCardLayer::DISTANCE_BETWEEN_TWO_CARD_OTHER_PLAYER * static_cast<float>(spacings),
                0};
}

}  // namespace

void GPVorlControlCardLayer::showButtonDrawCards(bool show) {
    offer(*_drawButton, *_drawHintArrow, show);
}

void GPVorlControlCardLayer::showButtonTakeCards(bool show, Vec2 position, bool arrowBeside) {
    _takeButton->setPosition(position);
    offer(*_takeButton, *_takeHintArrow, show, arrowBeside);
}

void GPVorlControlCardLayer::showButtonDumpCards(bool show) {
    offer(*_throwButton, *_drawHintArrow, show);
}

void GPVorlControlCardLayer::showButtonShowCards(bool show) {
    offer(*_showButton, *_drawHintArrow, show);
}

void GPVorlControlCardLayer::showButtonGiveCards(bool show) {
    offer(*_giveButton, *_drawHintArrow, show);
}

void GPVorlControlCardLayer::showOrHideButtonXep(bool show) {
    _arrangeButton->setVisible(show);
}

void GPVorlControlCardLayer::hideAllButton() {
    showButtonDumpCards(false);
    showButtonShowCards(false);
    showButtonGiveCards(false);
    _takeHintArrow->stopAllActions();
    _takeHintArrow->setVisible(false);
}

void GPVorlControlCardLayer::hideDrawAndTake() {
    showButtonDrawCards(false);
    showButtonTakeCards(false, {});
}

void GPVorlControlCardLayer::hintDrawCard(bool show) {
    _actionMode = ActionMode::Draw;
    showButtonDrawCards(show);
    showButtonTakeCards(false, {});
}

void GPVorlControlCardLayer::hintTakeCard(bool show, int fromPlace) {
    run(after(kHintDelaySeconds, [this, show, fromPlace] {
        _actionMode = ActionMode::DrawOrTake;
        showButtonDrawCards(show);
        if (show && isPlace(fromPlace) && !_seats[fromPlace].discards.empty()) {
            offerDiscard(fromPlace);
        }
    }));
}

void GPVorlControlCardLayer::offerDiscard(int fromPlace) {
    VorlCard& discard = *_seats[fromPlace].discards.back();
    const VorlCardProperty& slot = discard.getProperty();
    const engine::Size face = discard.getContentSize() * slot.scale;
    discard.setHide(false);
    // Right above the top seat's discards lies its row, which an arrow would cover.
    showButtonTakeCards(true, slot.position, fromPlace == kTopPlace);
    showEffectHighlight(kTakeHighlight, _root,
                        {face.width + kTakeFrameGrowth, face.height + kTakeFrameGrowth},
                        slot.position + kTakeFrameOffset, slot.zOrder - 1);
}

void GPVorlControlCardLayer::hintDanhBai(bool show) {
    _actionMode = ActionMode::Throw;
    showButtonDumpCards(show);
}

void GPVorlControlCardLayer::hintSuggestShowCard(const CardList& cards, bool show) {
    _actionMode = ActionMode::Show;
    if (!cards.empty()) {
        _suggestedShow = cards;
    }
    const auto suggest = [this, show] {
        releaseHand();
        for (const CardValue value : _suggestedShow) {
            if (VorlCard* card = findCard(hand(), value)) {
                card->selected(true);
            }
        }
        showButtonShowCards(show);
    };
    runInstead(after(kHintDelaySeconds, suggest), ActionTag::ShowHint);
}

void GPVorlControlCardLayer::hintGiveCard(bool show, const std::vector<PointGiveServerDefine>& layOffs) {
    _scene->getEffectLayer()->clearEffectHintGiveCard();
    _actionMode = ActionMode::Give;
    if (!layOffs.empty()) {
        _giveTargets = convertListPointGiveServerToListPointGive(layOffs);
    }
    const auto suggest = [this, show] {
        releaseHand();
        for (const PointGive& target : _giveTargets) {
            markGiveTarget(target);
        }
        showButtonGiveCards(show);
    };
    runInstead(after(kHintDelaySeconds, suggest), ActionTag::GiveHint);
}

// Raises the card, and puts one marker on it and one over where it would join the meld.
void GPVorlControlCardLayer::markGiveTarget(const PointGive& target) {
    VorlCard* card = findCard(hand(), target.card);
    if (!card) {
        return;
    }
    GPVorlEffect* effects = _scene->getEffectLayer();
    if (!card->isSelected()) {  // It may fit several melds.
        card->selected(true);
        Widget* pattern = engine::clone(_hintTemplate);
        pattern->setScale(kHandMarkerScale);
        effects->showEffectHintGiveCard(
            pattern, kUserPlace, target.card,
            _handPanel->toWorld(card->getProperty().position + kHandMarkerOffset));
    }

    const CardRow& meld = _seats.at(target.place).melds.at(target.meldIndex);
    const Vec2 point = gapInMeld(meld, insertionIndex(meld, target.card), target.place != kRightPlace);
    // Numbered beyond the card values, so that it does not follow the card in the hand.
    const int markerId = kDeckSize * (target.meldIndex + 1) + target.card;
    effects->showEffectHintGiveCard(_hintTemplate, target.place, markerId, point);
}

}  // namespace quav
