#pragma once

#include <functional>

#include "engine/ui/Widget.h"
#include "popups/GameCenterData.h"

namespace quav {

/// Fills one cell of the promoted games' list and handles the touches on it.
class GameCenterItem : public engine::Ref {
public:
    using Callback = std::function<void(const GameCenterData&)>;

    GameCenterItem(GameCenterData game, engine::Widget* cell);

    /// Not called for this app or for a game that is still to come.
    virtual const Callback& getCallback() const { return _callback; }
    virtual void setCallback(Callback callback) { _callback = std::move(callback); }

private:
    void showStatus();
    void onClick();

    GameCenterData _game;
    engine::Handle<engine::Widget> _cell;
    Callback _callback;
};

}  // namespace quav
