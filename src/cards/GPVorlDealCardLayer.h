#pragma once

#include <functional>
#include <vector>

#include "cards/VorlCardProperty.h"
#include "engine/scene/Layer.h"

namespace quav {

/// The pile before a match, and the deal: card backs fly from it to where the hands will lie.
/// It knows nothing of card values. Seats are screen places, and points are in the world.
class GPVorlDealCardLayer : public engine::Layer {
public:
    using Callback = std::function<void()>;

    /// `size` and `scale` are those of the table's layout. The pile shows from the first `reset`.
    static GPVorlDealCardLayer* createLayerForGame(engine::Size size, float scale, engine::Vec2 position,
                                                   const std::vector<engine::Vec2>& seatPositions,
                                                   int userPlace, engine::Vec2 dealCenter, int backId);

    /// Any of the three may be empty.
    void setDealCardCallback(Callback onStart, Callback onEachCard, Callback onFinish);
    /// One position for each seat that takes part. The user's cards grow to full size as they fly.
    void setListSlotPos(const std::vector<engine::Vec2>& seatPositions, int userPlace);
    /// Where each place's cards go, and the place that is dealt first, which gets one card more.
    void setPosDealCardLayer(std::vector<CardSlots> targets, int firstPlace);

    void playDealCardAnimation();
    /// Stops a deal and stacks the pile again.
    void reset();

private:
    void buildPile(engine::Size size, float scale, int backId);
    /// Returns the time at which the card lands.
    float deal(int cardNumber, const VorlCardProperty& target, bool toUser);
    void finishDeal();

    engine::Node* _pile = nullptr;
    /// The top card first.
    std::vector<engine::Node*> _cards;
    engine::Vec2 _dealCenter;
    std::vector<CardSlots> _targets;
    int _seatCount = 0;
    int _firstPlace = 0;
    int _userPlace = 0;
    Callback _onStart;
    Callback _onEachCard;
    Callback _onFinish;
};

}  // namespace quav
