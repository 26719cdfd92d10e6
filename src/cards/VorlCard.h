#pragma once

#include "cards/VorlBaseCard.h"
#include "cards/VorlCardProperty.h"
#include "engine/action/Ease.h"

namespace quav {

class GPVorlControlCardLayer;

enum class VorlCardState { Normal = 1, Selected = 2, Dragging = 3 };

/// A card with a slot to lie in. In the user's hand a tap selects it and a drag moves it to another slot;
/// its owner hands it those touches.
class VorlCard : public VorlBaseCard {
public:
    /// A card without an owner is only shown and flown.
    static VorlCard* create(GPVorlControlCardLayer* owner) { return engine::create<VorlCard>(owner); }
    explicit VorlCard(GPVorlControlCardLayer* owner) : _owner(owner) {}

    void open(bool animated) override;
    void close(bool animated) override;
    /// Reveals a dealt card after the delay.
    void cardShowOnHand(float delay);

    /// Stores the slot without moving the card.
    void setProperty(const VorlCardProperty& property);
    const VorlCardProperty& getProperty() const { return _property; }
    /// Stores the slot, which is in the parent's space, and lies there at once.
    void placeAt(const VorlCardProperty& slot);
    /// Stores the slot and slides there; the slot's z order holds from the end of the slide.
    void slideTo(const VorlCardProperty& slot, float seconds);
    /// As `slideTo` for a card of the hand, which stays raised, or under the finger and above the others.
    void shiftInHand(const VorlCardProperty& slot);

    VorlCardState getState() const { return _state; }
    bool isSelected() const { return _state == VorlCardState::Selected; }
    bool isDragging() const { return _state == VorlCardState::Dragging; }
    void selected(bool animated);
    void unSelected(bool animated);
    /// Ends a drag: the card flies back to its slot, and counts as dragged until it has landed.
    void unDrag();
    void actUnDragTo(const VorlCard& target);

    void setTouch(const engine::Touch* touch);
    const engine::Touch* getTouch() const { return _touch; }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    /// A card has one `Move` at a time, so that the last one asked for decides where it ends.
    enum class ActionTag { Move = 1, LongPress, Turn };

    void turnOver(bool faceUp, bool animated, engine::Ease ease);
    void stopMoving();
    bool isFlyingBack() const { return isDragging() && !_touch; }
    void startDrag();
    void checkDrop();

    VorlCardProperty _property;
    VorlCardState _state = VorlCardState::Normal;
    GPVorlControlCardLayer* _owner;
    const engine::Touch* _touch = nullptr;
    /// Where the finger met the card, in the card's own space.
    engine::Vec2 _touchOffset;
};

}  // namespace quav
