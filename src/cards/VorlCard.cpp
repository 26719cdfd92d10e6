/*
 * Moves a card between its slot, its raised place and the finger. A tap toggles the selection when
 * the finger lifts; a hold of 2 s or a movement of 50 units starts a drag instead. While dragged,
 * the card asks its owner for a new slot whenever it comes near one, and on release it flies to
 * the slot it then has. The state stays Dragging during that flight, and only the missing touch
 * tells the flight from a card under the finger. Movements share one action tag, so a new one has
 * to replace the old.
 */
#include "cards/VorlCard.h"

#include <cmath>

#include "cards/GPVorlControlCardLayer.h"
#include "common/SoundManager.h"
#include "engine/action/Actions.h"
#include "ui/base/Geometry.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::Vec2;

constexpr float kEdgeOn = 90;
constexpr float kTurnAwaySeconds = 0.04f;
constexpr float kTurnBackSeconds = 0.06f;

constexpr float kRaise = 18;
constexpr float kRaiseSeconds = 0.08f;
constexpr float kRaisePulseScale = 1.2f;

// Design units a second.
constexpr float kShiftSpeed = 2000;
constexpr float kFlyBackSpeed = 6000;

constexpr float kLongPressSeconds = 2;
constexpr float kDragThreshold = 50;
// Above every slot of a full hand.
constexpr int kDraggedZOrder = 11;
// How near a dragged card must come to the gap beyond another card to take that card's slot.
constexpr Vec2 kDropReach{25, 120};

}  // namespace

void VorlCard::open(bool animated) {
    turnOver(true, animated, Ease::Linear);
}

void VorlCard::close(bool animated) {
    turnOver(false, animated, Ease::CubicIn);
}

void VorlCard::turnOver(bool faceUp, bool animated, Ease ease) {
    // The new side is stored at once, though the picture changes only at mid-turn. A second
    // request for the same side therefore leaves a running turn alone.
    if (std::exchange(_open, faceUp) == faceUp) {
        return;
    }
    stopActions(ActionTag::Turn);
    // A turn that was cut short may have stopped at any angle, and the quarter turn below must
    // start from 0 to end edge-on.
    setTurn(0);
    if (!animated) {
        showSide();
        return;
    }
    const auto changeSide = [this] {
        // The angle goes from 0 to 90, jumps to -90 and returns to 0. Turning on from 90 to 180
        // would show the new side mirrored.
        setTurn(-kEdgeOn);
        showSide();
    };
    run(sequence(eased(ease, turnBy(kTurnAwaySeconds, kEdgeOn)), call(changeSide),
                 eased(ease, turnBy(kTurnBackSeconds, kEdgeOn))),
        ActionTag::Turn);
}

void VorlCard::cardShowOnHand(float delay) {
    if (_state != VorlCardState::Normal) {
        return;
    }
    _locked = true;
    // Runs without a tag, so moving or turning the card in the meantime does not cancel the reveal
    // and leave it locked.
    run(after(delay, [this] {
        setVisible(true);
        open(false);
        _locked = false;
    }));
}

void VorlCard::setProperty(const VorlCardProperty& property) {
    _property = property;
    // Worked out anew for each slot because it depends on the rotation; a value filled in by the
    // caller is overwritten.
    _property.raisedPosition =
        property.position + GameUtils::getPositionAccordingAngle(property.rotation, kRaise);
}

void VorlCard::placeAt(const VorlCardProperty& slot) {
    setProperty(slot);
    stopActions(ActionTag::Move);
    setPosition(slot.position);
    setRotation(slot.rotation);
    setScale(slot.scale);
    setZOrder(slot.zOrder);
}

void VorlCard::slideTo(const VorlCardProperty& slot, float seconds) {
    setProperty(slot);
    runInstead(sequence(together(eased(Ease::CubicOut, moveTo(seconds, slot.position)),
                                 rotateTo(seconds, slot.rotation), scaleTo(seconds, slot.scale)),
                        call([this] { setZOrder(_property.zOrder); })),
               ActionTag::Move);
}

void VorlCard::shiftInHand(const VorlCardProperty& slot) {
    setProperty(slot);
    setScale(slot.scale);
    // A card in flight is aimed at its new slot, one under the finger only remembers it, and the
    // others move there at a steady average speed: 200 units take 0.1 s.
    if (isFlyingBack()) {
        actUnDragTo(*this);
    } else if (!isDragging()) {
        setZOrder(slot.zOrder);
        const Vec2 goal = isSelected() ? _property.raisedPosition : _property.position;
        const float seconds = (goal - position()).length() / kShiftSpeed;
        runInstead(
            together(eased(Ease::QuarticInOut, moveTo(seconds, goal)), rotateTo(seconds, slot.rotation)),
            ActionTag::Move);
    }
}

void VorlCard::stopMoving() {
    stopActions(ActionTag::Move);
    // A raise that is cut short can leave the card at up to 1.2 times its size.
    setScale(1);
}

void VorlCard::selected(bool animated) {
    // A card that was dropped to make way for a suggestion may be part of it.
    if (_state != VorlCardState::Normal && !isFlyingBack()) {
        return;
    }
    _state = VorlCardState::Selected;
    // Also drops a flight back to the slot, whose last step would set the state to Normal again.
    stopMoving();
    setZOrder(_property.zOrder);
    if (animated) {
        run(together(moveTo(kRaiseSeconds, _property.raisedPosition),
                     sequence(scaleTo(kRaiseSeconds, kRaisePulseScale), scaleTo(kRaiseSeconds, 1))),
            ActionTag::Move);
    } else {
        setPosition(_property.raisedPosition);
    }
}

void VorlCard::unSelected(bool animated) {
    if (!isSelected()) {
        return;
    }
    _state = VorlCardState::Normal;
    stopMoving();
    if (animated) {
        run(moveTo(kRaiseSeconds, _property.position), ActionTag::Move);
    } else {
        setPosition(_property.position);
    }
}

void VorlCard::startDrag() {
    stopActions(ActionTag::LongPress);
    // Must come before the state changes, because unSelected acts only on a selected card.
    unSelected(false);
    stopMoving();
    _state = VorlCardState::Dragging;
    setZOrder(kDraggedZOrder);
    // Lowers the other selected cards; this one is already Dragging and is passed over. The owner
    // is used unchecked, so only a card that has one may be dragged.
    _owner->startDrap();
}

void VorlCard::unDrag() {
    if (isDragging()) {
        actUnDragTo(*this);
    }
}

void VorlCard::actUnDragTo(const VorlCard& target) {
    const VorlCardProperty& slot = target.getProperty();
    const float seconds = (slot.position - position()).length() / kFlyBackSpeed;
    setZOrder(slot.zOrder);
    // The drag ends only on landing, when the state returns to Normal. At 6000 units a second, a
    // distance of 600 takes 0.1 s.
    runInstead(sequence(together(eased(Ease::ExponentialOut, moveTo(seconds, slot.position)),
                                 rotateTo(seconds, slot.rotation)),
                        call([this] { _state = VorlCardState::Normal; })),
               ActionTag::Move);
}

void VorlCard::checkDrop() {
    const CardRow& hand = _owner->getListHandCardsMainUser();
    const int ownIndex = _owner->getIndexCardOnHand(this);
    const float halfSpacing = GPVorlControlCardLayer::_distanceBetweenTwoCards / 2;
    for (int index = 0; index < std::ssize(hand); ++index) {
        const VorlCard& other = *hand[index];
        // Skips this card itself, and any other that is still flying back.
        if (other.isDragging()) {
            continue;
        }
        const Vec2 rest = other.isSelected() ? other._property.raisedPosition : other._property.position;
        // The goal lies half a spacing beyond the other card, seen from the card's own slot. If
        // cards lay 80 apart, with this one from x = 0 and its right neighbour at 80, the goal
        // would be 120, and the slot would change between 95 and 145.
        const Vec2 miss = position() - (rest + Vec2{index > ownIndex ? halfSpacing : -halfSpacing, 0});
        if (std::abs(miss.x) <= kDropReach.x && std::abs(miss.y) <= kDropReach.y) {
            _owner->arrangeCardOnHand(ownIndex, index);
            // The row has just been reordered, so `hand` and `other` must not be used any further
            // in this pass.
            return;
        }
    }
}

void VorlCard::setTouch(const engine::Touch* touch) {
    _touch = touch;
    // Every change of touch ends a pending long press, so onTouchBegan has to store the touch
    // before it starts a new one.
    stopActions(ActionTag::LongPress);
}

bool VorlCard::onTouchBegan(const engine::Touch& touch) {
    if (_locked || _touch) {
        return true;
    }
    setTouch(&touch);
    _touchOffset = toLocal(touch.location);
    if (isDragging()) {
        startDrag();  // Caught on its way back.
    } else if (!isSelected()) {
        const auto pickUp = [this] {
            // The card may have been selected by other means during the hold, and then it stays
            // raised.
            if (!isSelected()) {
                startDrag();
            }
        };
        run(after(kLongPressSeconds, pickUp), ActionTag::LongPress);
    }
    return true;
}

void VorlCard::onTouchMoved(const engine::Touch& touch) {
    if (!_touch) {
        return;
    }
    if (!isDragging() && (toLocal(touch.location) - _touchOffset).length() >= kDragThreshold) {
        startDrag();
    }
    // Tested again rather than in an else, so the movement that starts the drag already carries
    // the card along.
    if (isDragging()) {
        // The offset keeps the card from jumping with its origin under the finger.
        setPosition(parent()->toLocal(touch.location) - _touchOffset);
        setRotation(0);
        checkDrop();
    }
}

void VorlCard::onTouchEnded(const engine::Touch&) {
    if (!_touch) {
        return;
    }
    // Cleared before unDrag, so that the card counts as flying back from the start of its flight.
    setTouch(nullptr);
    if (isDragging()) {
        unDrag();
        return;
    }
    SoundManager::playSoundEffect(SoundEvent::CardTouch);
    if (isSelected()) {
        unSelected(true);
    } else {
        selected(true);
    }
}

// Unlike a normal end, this never toggles the selection.
void VorlCard::onTouchCancelled(const engine::Touch&) {
    setTouch(nullptr);
    unDrag();
}

}  // namespace quav
