/*
 * Flies card backs from a stacked pile to the slots where the hands will lie. Targets and
 * callbacks are stored first; playDealCardAnimation then restacks the pile, numbers the cards
 * round by round and schedules one flight for each. Flights run as actions on the cards and the
 * closing step as an action on the layer, so reset stops both kinds. A card number is an index
 * into _cards, whose first entry lies on top, so lower numbers leave earlier.
 */
#include "cards/GPVorlDealCardLayer.h"

#include <algorithm>
#include <cmath>

#include "cards/VorlCardStore.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "rules/CardValue.h"
#include "table/GPVorlInterfaceLayer.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::Vec2;

constexpr float kHalfTurn = 180;

// Seconds.
constexpr float kBetweenCards = 0.03f;
// For each half of the screen's height that a flight covers or begins.
constexpr float kFlightLeg = 0.3f;
constexpr float kResize = 0.1f;
// Until this much of the flight has passed, a card keeps its z-order from the pile; then it takes
// that of its target slot.
constexpr float kClearOfPile = 0.05f;

// Calling an empty std::function throws, so a callback that was not set is skipped.
void notify(const GPVorlDealCardLayer::Callback& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

GPVorlDealCardLayer* GPVorlDealCardLayer::createLayerForGame(engine::Size size, float scale, Vec2 position,
                                                             const std::vector<Vec2>& seatPositions,
                                                             int userPlace, Vec2 dealCenter, int backId) {
    auto* layer = engine::create<GPVorlDealCardLayer>();
    layer->setPosition(position);
    layer->setListSlotPos(seatPositions, userPlace);
    layer->_dealCenter = dealCenter;
    layer->buildPile(size, scale, backId);
    return layer;
}

void GPVorlDealCardLayer::buildPile(engine::Size size, float scale, int backId) {
    _pile = engine::create<Node>();
    _pile->setAnchor(engine::kAnchorCenter);
    _pile->setSize(size);
    _pile->setScale(scale);
    _pile->setPosition(Layer::size().center());
    addChild(_pile);
    for (int i = 0; i < kDeckSize; ++i) {
        _cards.push_back(engine::create<engine::Sprite>(VorlCardStore::getCardBackSpriteNameFromID(backId)));
        _cards.back()->setVisible(false);
        _pile->addChild(_cards.back());
    }
}

void GPVorlDealCardLayer::setDealCardCallback(Callback onStart, Callback onEachCard, Callback onFinish) {
    _onStart = std::move(onStart);
    _onEachCard = std::move(onEachCard);
    _onFinish = std::move(onFinish);
}

void GPVorlDealCardLayer::setListSlotPos(const std::vector<Vec2>& seatPositions, int userPlace) {
    _seatCount = static_cast<int>(seatPositions.size());
    _userPlace = userPlace;
}

void GPVorlDealCardLayer::setPosDealCardLayer(std::vector<CardSlots> targets, int firstPlace) {
    _targets = std::move(targets);
    _firstPlace = firstPlace;
}

void GPVorlDealCardLayer::reset() {
    // Drops a pending finishDeal as well, which would otherwise hide cards of the new pile.
    stopAllActions();
    const Vec2 foot = _pile->toLocal(_dealCenter);
    int cardsBelow = kDeckSize;
    for (Node* card : _cards) {
        card->stopAllActions();
        // The decrement comes before the position is worked out: the first card gets z-order
        // kDeckSize and lies kDeckSize - 1 steps from the foot, the last gets 1 and lies on the
        // foot.
        card->setZOrder(cardsBelow--);
        card->setPosition(foot + kPileStep * static_cast<float>(cardsBelow));
        card->setRotation(0);
        card->setScale(GPVorlInterfaceLayer::_scaleDrawCard);
        card->setVisible(true);
    }
}

void GPVorlDealCardLayer::playDealCardAnimation() {
    reset();
    notify(_onStart);

    const int placeCount = static_cast<int>(_targets.size());
    const int handCount = placeCount - static_cast<int>(std::ranges::count_if(_targets, &CardSlots::empty));
    int handsDealt = 0;
    float lastLanding = 0;
    for (int step = 0; step < placeCount; ++step) {
        const int place = (_firstPlace + step) % placeCount;
        // Cards of one hand are handCount apart. With place 1 first, place 2 empty and three
        // hands, place 1 takes cards 0, 3 and 6, place 3 takes 1 and 4, and place 0 takes 2 and 5,
        // so the first place's extra card leaves no gap in the numbers.
        int cardNumber = handsDealt;
        for (const VorlCardProperty& target : _targets[place]) {
            lastLanding = deal(cardNumber, target, place == _userPlace);
            cardNumber += handCount;
        }
        handsDealt += _targets[place].empty() ? 0 : 1;
    }
    run(after(lastLanding, [this] { finishDeal(); }));
}

float GPVorlDealCardLayer::deal(int cardNumber, const VorlCardProperty& target, bool toUser) {
    Node* card = _cards.at(cardNumber);
    const float wait = static_cast<float>(cardNumber + 1) * kBetweenCards;
    // For a height of 640 and a distance of 400 this is floor(400 / 320 + 1) = 2 legs, or 0.6 s.
    // Even a distance of zero gives one leg.
    const float legs = std::floor((target.position - _dealCenter).length() / (size().height / 2) + 1);
    const float flight = legs * kFlightLeg;

    const auto leave = [this, card] {
        // Starting at -180 and turning by target.rotation + 180 ends exactly at target.rotation:
        // for 90, -180 + 270 = 90.
        card->setRotation(-kHalfTurn);
        notify(_onEachCard);
    };
    card->run(
        sequence(after(wait, leave),
                 together(eased(Ease::CubicOut, moveTo(flight, _pile->toLocal(target.position))),
                          eased(Ease::CubicOut, rotateBy(flight, target.rotation + kHalfTurn)),
                          scaleTo(kResize, toUser ? 1 : kTableCardScale),
                          after(kClearOfPile, [card, zOrder = target.zOrder] { card->setZOrder(zOrder); }))));
    // The resize and the z-order change are shorter than a single leg, so the flight alone decides
    // when the card lands.
    return wait + flight;
}

void GPVorlDealCardLayer::finishDeal() {
    // The bound is inclusive because the first place got one card more. _seatCount comes from
    // setListSlotPos and not from _targets, so both have to describe the same seats.
    for (int dealt = 0; dealt <= kHandSize * _seatCount; ++dealt) {
        _cards.at(dealt)->setVisible(false);
    }
    notify(_onFinish);
}

}  // namespace quav
