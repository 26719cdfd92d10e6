#pragma once

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "channel/MessageHandler.h"
#include "common/SoundManager.h"
#include "support/game/RunningGame.h"
#include "support/game/Shortcuts.h"
#include "ui/base/BoardManager.h"

namespace quav::test {

/// An empty scene for one popup, with the real server behind it.
class PopupTest : public ::testing::Test, public RunningGame {
protected:
    ~PopupTest() override { MessageHandler::getInstance()->unregisterHandleMessage(&_requests); }

    template <class Popup>
    Popup* open(Popup* popup) {
        popup->attach(&scene);
        run(0.25);
        return popup;
    }

    void tapOutside() { tap(engine::Vec2{5, 5}); }
    /// Both ways of dismissing a popup without a button, and time for it to close.
    void tryToDismiss() {
        pressKey(engine::Key::Back);
        tapOutside();
        run(1);
    }

    /// From now on, how many such requests have reached the server.
    const int& countRequests(MessageID id) {
        MessageHandler::getInstance()->registerHandleMessage(
            &_requests, id, [this](MessageID heard, const JsonDocument&) { ++_requests[heard]; });
        return _requests[id];
    }
    auto timesHeard(SoundEvent sound) const {
        return std::ranges::count(audio.effects, SoundManager::getInstance()->getMaps().at(sound));
    }

    engine::Scene& scene = startOnEmptyScene();

private:
    std::map<MessageID, int> _requests;
};

}  // namespace quav::test
