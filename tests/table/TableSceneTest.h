/*
 * Keeps a log of the messages that pass during a table game, each stamped with the player's clock.
 * One handler is registered for the ids from 0 to CheckJackpotMoney, and counting, looking up the
 * last time and playing until the next message all read the log it fills. The remaining helpers
 * stack a winning deal or press Back.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "channel/MessageHandler.h"
#include "common/MoneyText.h"
#include "common/Text.h"
#include "server/match/VorlGameMatchManager.h"
#include "server/profile/SvrUserProfile.h"
#include "support/game/Shortcuts.h"
#include "support/game/TableGame.h"
#include "support/game/TablePlayer.h"

namespace quav::test {

/// A game at the table with a careful player, and a record of when each message and request passed.
class TableSceneTest : public ::testing::Test, public TableGame {
protected:
    using enum MessageID;

    TableSceneTest() {
        constexpr int kLastId = static_cast<int>(CheckJackpotMoney);
        listen([](MessageID, const JsonDocument&) {});
        for (int id = 0; id <= kLastId; ++id) {
            MessageHandler::getInstance()->registerHandleMessage(
                &_log, MessageID{id}, [this](MessageID passed, const JsonDocument&) {
                    _log.emplace_back(passed, player.secondsPlayed());
                });
        }
        // Caps the player's frames at 0.2 s, which bounds how coarse the logged times can be.
        player.setLongestFrame(0.2);
    }
    // The handler captures this, so it is unregistered under the same key before the log and the
    // player are destroyed.
    ~TableSceneTest() override { MessageHandler::getInstance()->unregisterHandleMessage(&_log); }

    int count(MessageID id) const { return static_cast<int>(std::ranges::count(_log, id, &Entry::first)); }
    /// On the player's clock.
    double lastTimeOf(MessageID id) const {
        // Searches from the back for the latest entry; -1 means that the message has not passed
        // yet.
        const auto found = std::ranges::find(_log.rbegin(), _log.rend(), id, &Entry::first);
        return found == _log.rend() ? -1 : found->second;
    }
    void playUntilNext(MessageID id) {
        // The count is taken when the lambda is made, so messages already in the log do not end
        // the wait.
        player.playUntil([this, id, before = count(id)] { return count(id) > before; });
    }

    /// That seat wins at the deal; returns in the break, once its buttons have slid in.
    void playInstantWin(int slot) {
        stackInstantWin(slot);
        player.playUntilBreak();
        player.wait(1);
    }
    void stackInstantWin(int slot) {
        // Slot 2 gives a vector of three hands, of which only the last is filled in.
        StackedDeal deal{.hands = std::vector<std::string>(slot + 1), .firstSlot = slot};
        deal.hands[slot] = kWinningHand;
        stackNextDeal(deal);
    }

    static std::string dollars(double amount) { return GameUtils::MoneyFormat(amount, "$"); }
    static bool isSeated() { return VorlGameMatchManager::existingInstance() != nullptr; }
    void pressBack() {
        pressKey(engine::Key::Back);
        run(0.3);
    }

    TablePlayer player{*this};

private:
    using Entry = std::pair<MessageID, double>;
    std::vector<Entry> _log;
};

}  // namespace quav::test
