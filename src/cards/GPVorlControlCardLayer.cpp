// The card layer's set-up, its reset, and the making of cards.

#include "cards/GPVorlControlCardLayer.h"

#include "cards/MeldSearch.h"
#include "common/Text.h"
#include "engine/action/Actions.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "ui/base/FitToScreen.h"
#include "ui/widgets/ClickSound.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::Widget;

// Spacings before scaling; initLayout multiplies them by the layout's scale.
constexpr float kOpenCardSpacing = 25;
constexpr float kHiddenCardSpacing = 16;

constexpr float kRevealWaitSeconds = 0.4f;
constexpr float kRevealEachSeconds = 0.024f;
constexpr float kRevealSeconds = 0.4f;

void removeCards(const CardRow& row) {
    for (VorlCard* card : row) {
        card->removeFromParent();
    }
}

}  // namespace

GPVorlControlCardLayer::GPVorlControlCardLayer() {
    // Only a touch on a hand card is claimed.
    setTouchMode(engine::TouchMode::Swallow);
}

void GPVorlControlCardLayer::initLayout(engine::Size size, float scale) {
    Widget* layout = engine::loadLayout("ui/GameplayScene/Vorl/GPVorlControlLayer.csb");
    _hintTemplate = layout->take("LayoutHint");
    _root = layout->child("Root");
    addChild(_root);
    fitToScreen(*_root, size, scale);

    _handPanel = _root->find("PanelCards");
    _handPanel->setZOrder(Z::kHandPanel);
    // A full hand has one gap fewer than it has cards, so this spacing makes it fill the panel
    // from edge to edge. For instance, 11 cards of width 100 in a panel of 1100 lie 100 apart.
    // Smaller hands keep the same spacing and stay centred.
    _distanceBetweenTwoCards = (_handPanel->size().width - kCardSize.width) / (kFullHandSize - 1);
    DISTANCE_BETWEEN_TWO_THROW_CARD = DISTANCE_BETWEEN_TWO_CARD_OTHER_PLAYER = kOpenCardSpacing * scale;
    DISTANCE_BETWEEN_TWO_CARD_OTHER_PLAYER_HIDE = kHiddenCardSpacing * scale;

    _drawButton = findButton("ButtonBocBai");
    _giveButton = findButton("ButtonGuiBai");
    _showButton = findButton("ButtonHa");
    _throwButton = findButton("ButtonDanh");
    _arrangeButton = findButton("ButtonXep");
    _takeButton = findButton("ButtonTake");
    _drawHintArrow = addArrow();
    _takeHintArrow = addArrow();
    _notice = _root->find("LayoutNotify");
    // Must come last: it hides the buttons, arrows and notice that were looked up above.
    reset();
}

Widget* GPVorlControlCardLayer::findButton(std::string_view name) {
    Widget* button = _root->find(name);
    button->setZOrder(Z::kButton);
    onClickWithSound(button, [this, button] { onButtonTouch(button); });
    return button;
}

Widget* GPVorlControlCardLayer::addArrow() {
    Widget* arrow = engine::clone(_hintTemplate);
    _root->addChild(arrow, Z::kArrow);
    return arrow;
}

void GPVorlControlCardLayer::alignChildrenPostion(engine::Vec2 deck) {
    _drawButton->setPosition(_root->toLocal(deck));
}

void GPVorlControlCardLayer::changeLanguage(Language) {
    const auto caption = [](Widget* button, TextId id) {
        button->child<engine::Text>("TextBMButton")->setText(text(id));
    };
    caption(_arrangeButton, TextId::Arrange);
    caption(_throwButton, TextId::Throw);
    caption(_giveButton, TextId::LayOff);
    caption(_showButton, TextId::ShowMelds);
}

void GPVorlControlCardLayer::reset() {
    // No delayed step of the old match may reach into the next.
    stopAllActions();
    clearAllCard();
    removeAllEffectHighlight();
    hideAllButton();
    hideDrawAndTake();
    showOrHideButtonXep(false);
    _notice->stopAllActions();
    _notice->setVisible(false);

    _actionMode = ActionMode::None;
    _suggestedShow.clear();
    _giveTargets.clear();
    // Stays off until revealHand has turned up the next dealt hand.
    _handTouchEnabled = false;
    _sortEnabled = true;
}

void GPVorlControlCardLayer::clearAllCard() {
    // The seats are emptied first, and the loop works on the old contents. A shown card of another
    // seat can be in both its hand and its melds, so the same card may come up twice.
    for (const SeatCards& seat : std::exchange(_seats, {})) {
        for (const CardRow& row : {seat.hand, seat.discards, seat.meldCards(), seat.endCards}) {
            removeCards(row);
        }
    }
    _movedDiscard = nullptr;
}

// Replaces whatever hand a seat had, so it can be called again. The parent chosen here must match
// the space of the slots: the panel for handSlots, the root for otherHandSlots.
void GPVorlControlCardLayer::initListHandCardsAllUser(const std::vector<CardList>& hands) {
    for (int place = 0; place < std::ssize(hands); ++place) {
        const bool isUser = place == kUserPlace;
        CardRow& row = _seats.at(place).hand;
        removeCards(std::exchange(row, {}));
        for (const CardValue value : hands[place]) {
            row.emplace_back(newCard(value, isUser ? Skin::Hand : Skin::Table));
            (isUser ? _handPanel : _root)->addChild(row.back());
        }
        // Slots depend on the size of the row, so the cards are placed only once all of them are
        // in it.
        showCardsOnHand(place);
    }
}

void GPVorlControlCardLayer::showCardsOnHand(int place) {
    if (place == kUserPlace) {
        // The order is settled before the slots are handed out by index. The reveal only schedules
        // its steps, so the cards are in place before the first one turns.
        arrangeCardOnHandQorn();
        revealHand();
    }
    const CardSlots slots = place == kUserPlace ? handSlots() : otherHandSlots(place, 0);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        _seats[place].hand[i]->placeAt(slots[i]);
    }
}

// The cards start to turn 0.4 s after the call, each 0.024 s after the one before, so the tenth
// waits 0.216 s more. Touches and meld highlights come 0.4 s after the turning begins. Both steps
// read the hand when they run, not when they are scheduled.
void GPVorlControlCardLayer::revealHand() {
    const auto turnUpOneByOne = [this] {
        float wait = 0;
        for (VorlCard* card : hand()) {
            // The exchange passes the old wait and stores the next, so the first card turns
            // without delay.
            card->cardShowOnHand(std::exchange(wait, wait + kRevealEachSeconds));
        }
    };
    const auto handOver = [this] {
        _handTouchEnabled = true;
        highlightQorn(getQorn(hand()).melds, false);
    };
    run(sequence(after(kRevealWaitSeconds, turnUpOneByOne), after(kRevealSeconds, handOver)));
}

VorlCard* GPVorlControlCardLayer::newCard(CardValue value, Skin skin) {
    VorlCard* card = VorlCard::create(this);
    card->setCardIndex(value, skin == Skin::Table);
    card->setCardValue(value);
    card->setBack(kCardBackId);
    return card;
}

VorlCard* GPVorlControlCardLayer::playFromHand(int place, CardValue value, int zOrder) {
    VorlCard* card = newCard(value, Skin::Table);
    card->open(false);
    _root->addChild(card, zOrder);

    const auto startAt = [&](const VorlCard& source) {
        // The source may lie in the hand panel, so its position goes through world space to reach
        // the root's.
        card->setPosition(_root->toLocal(source.worldPosition()));
        card->setRotation(source.rotation());
        card->setScale(source.scale());
    };
    CardRow& row = _seats.at(place).hand;
    if (place == kUserPlace) {
        // If the user's hand has no such card, nothing is removed and the new card keeps its
        // initial position.
        if (const VorlCard* source = findCard(row, value)) {
            startAt(*source);
            card->setHighLight(source->getHighLight());
            // The argument is the card's value, not its position in the row. The removal comes
            // last because the look and position are read from the source.
            removeHandCardsByIndex(value);
        }
    } else if (!row.empty()) {
        // Another seat's hidden cards are only backs: the last stands for whichever it plays.
        startAt(*row.back());
        row.back()->removeFromParent();
        row.pop_back();
    }
    return card;
}

}  // namespace quav
