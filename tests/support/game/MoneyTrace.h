#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "channel/Slot.h"
#include "common/MoneyText.h"
#include "common/UserData.h"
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
        const std::string seen = "seat: " + figures(_seat) + "\nclient: " + figures(_client);
        EXPECT_TRUE(std::ranges::is_sorted(_seat)) << seen;
        EXPECT_TRUE(std::ranges::is_sorted(_client)) << seen;
        EXPECT_EQ(_seat.back(), total) << seen;
    }

private:
    // Each figure once for as long as it stays.
    static std::string figures(const std::vector<double>& amounts) {
        std::string text;
        for (auto amount = amounts.begin(); amount != amounts.end();
             amount =
                 std::ranges::find_if(amount, amounts.end(), [&](double next) { return next != *amount; })) {
            text += (text.empty() ? "" : ", ") + GameUtils::MoneyFormat(*amount, "$");
        }
        return text;
    }

    void sample() {
        std::string figures = TableGame::moneyShown(kUserSlot);
        std::erase_if(figures, [](char c) { return c < '0' || c > '9'; });
        _seat.push_back(std::stod(figures));
        _client.push_back(UserData::getInstance()->getMoney());
    }

    TablePlayer& _player;
    std::vector<double> _seat;
    std::vector<double> _client;
};

}  // namespace quav::test
