#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "channel/Slot.h"
#include "common/UserData.h"
#include "support/game/CountTrace.h"
#include "support/game/TableGame.h"
#include "support/game/TablePlayer.h"

namespace quav::test {

/// The user's seat and the client's figure, after every frame that a player lets pass while this lives.
class MoneyTrace {
public:
    explicit MoneyTrace(TablePlayer& player) : _player(player) {
        sample();
        _player.onFrame([this] { sample(); });
    }
    ~MoneyTrace() { _player.onFrame({}); }
    MoneyTrace(const MoneyTrace&) = delete;
    MoneyTrace& operator=(const MoneyTrace&) = delete;

    /// Neither went down, and the seat has come to that total.
    void expectRisingTo(double total) const {
        const std::string seen = "seat: " + framesOf(_seat) + "\nclient: " + framesOf(_client);
        EXPECT_TRUE(std::ranges::is_sorted(_seat)) << seen;
        EXPECT_TRUE(std::ranges::is_sorted(_client)) << seen;
        EXPECT_EQ(_seat.back(), total) << seen;
    }

private:
    void sample() {
        _seat.push_back(amountIn(TableGame::moneyShown(kUserSlot)));
        _client.push_back(UserData::getInstance()->getMoney());
    }

    TablePlayer& _player;
    std::vector<double> _seat;
    std::vector<double> _client;
};

}  // namespace quav::test
