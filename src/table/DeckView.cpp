/*
 * Shows the deck as a stack of card backs and keeps the counter at the height of its top card. The
 * backs are made once, when first needed, and after that only shown or hidden. The world point of
 * the bottom card is taken at construction, so it does not follow a later move of the area.
 */
#include "table/DeckView.h"

#include "cards/VorlCardProperty.h"
#include "cards/VorlCardStore.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace quav {
namespace {

constexpr int kLowCount = 4;
constexpr engine::Color kLowColor{255, 34, 34};

// Of the top card of that many, from the bottom one.
engine::Vec2 topOffset(int count) {
    return kPileStep * static_cast<float>(count - 1);
}

}  // namespace

DeckView::DeckView(engine::Widget* area)
    : _area(area),
      _pile(area->find("ImageViewDrawCard")),
      _counter(area->find("LayoutTextNumCardInDraw")),
      _bottomCardPoint(_pile->worldPosition()),
      _counterHome(_counter->position()) {
    showArea(false);
    showPile(false);
}

void DeckView::initCards() {
    if (!_backs.empty()) {
        return;
    }
    engine::Widget* stack = _pile->child("NodeFakeCard");
    for (int height = 1; height <= kDeckSize; ++height) {
        auto* back = engine::create<engine::Sprite>(VorlCardStore::getCardBackSpriteNameFromID(0));
        back->setScale(cardScale());
        back->setPosition(topOffset(height));
        // The height doubles as the z-order, so each back covers the one below it.
        stack->addChild(back, height);
        _backs.push_back(back);
    }
}

void DeckView::setCount(int count, bool oneCard, bool visible) {
    initCards();
    _count = count;
    auto* number = _counter->find<engine::Text>("TextNumCardInDraw");
    number->setText(std::to_string(count));
    number->setTint(count > kLowCount ? engine::kWhite : kLowColor);
    _counter->setPosition(_counterHome + topOffset(count));

    if (count == 0) {
        // The backs keep their state here, and a later count above 0 does not bring the pile back;
        // that takes showPile(true).
        showPile(false);
    } else if (oneCard && count > 0 && count < kDeckSize) {
        // This is the back just above the new top: with 10 cards left, the eleventh goes. It is
        // right only when the count fell by one. A full deck takes the other branch, since the
        // index would be past the end.
        _backs[count]->setVisible(false);
    } else {
        for (int below = 0; below < kDeckSize; ++below) {
            _backs[below]->setVisible(visible && below < count);
        }
    }
}

void DeckView::showArea(bool visible) {
    _area->setVisible(visible);
}

void DeckView::showPile(bool visible) {
    _pile->setVisible(visible);
}

float DeckView::cardScale() const {
    return _pile->size().width / kCardSize.width;
}

engine::Vec2 DeckView::topCardPoint() const {
    return _bottomCardPoint + _area->transformToWorld().applyToOffset(topOffset(_count));
}

}  // namespace quav
