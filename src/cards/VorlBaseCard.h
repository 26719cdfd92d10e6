#pragma once

#include "engine/scene/Node.h"
#include "rules/CardValue.h"

namespace engine {
class Sprite;
}

namespace quav {

/// Draws one card around its origin: face up or down, darkened, marked as taken, or flashing as part of a
/// meld.
class VorlBaseCard : public engine::Node {
public:
    virtual void open(bool animated) = 0;
    virtual void close(bool animated) = 0;
    /// Back to a card without pictures or value.
    virtual void reset();

    /// Chooses the picture. Skin 1 is for the user's hand, skin 2 for the small cards on the table.
    void setCardIndex(int index, bool useSkin2);
    int getCardIndex() const { return _cardIndex; }
    void setCardValue(CardValue value) { _cardValue = value; }
    CardValue getCardValue() const { return _cardValue; }
    void setBack(int id);
    bool isOpen() const { return _open; }

    /// The look of a card that was taken from a discard row.
    void setHighLight(bool on);
    bool getHighLight() const;
    /// Darkens the card.
    void setHide(bool on);
    bool isDarkened() const;
    /// Flashes the meld border once, or cuts the flash short.
    void setEffectHightLightQorn(bool on);

    /// `point` is in the card's own space.
    bool containPoint(engine::Vec2 point) const;
    /// The size of the side that shows.
    engine::Size getContentSize() const;

protected:
    /// Shows the side that `_open` names.
    void showSide();

    bool _open = false;
    /// The card has been dealt and waits to be revealed; it ignores touches.
    bool _locked = false;

private:
    const engine::Node& shownSide() const;
    void replace(engine::Handle<engine::Sprite>& part, engine::Sprite* sprite, engine::ZOrder zOrder);
    void applyTakenLook();

    int _cardIndex = kNoCard;
    CardValue _cardValue = kNoCard;
    engine::Handle<engine::Sprite> _front;
    engine::Handle<engine::Sprite> _back;
    engine::Handle<engine::Sprite> _shade;
    engine::Handle<engine::Sprite> _takenMark;
    engine::Handle<engine::Sprite> _meldBorder;
};

}  // namespace quav
