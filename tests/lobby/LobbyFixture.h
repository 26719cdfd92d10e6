#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "channel/Message.h"
#include "channel/ServerManager.h"
#include "common/MoneyText.h"
#include "common/UserData.h"
#include "server/profile/SvrUserProfile.h"
#include "support/game/CountTrace.h"
#include "support/game/RunningGame.h"
#include "ui/base/InterfacePopupBoard.h"

namespace quav::test {

/// The whole game, not yet launched, for tests that stay in the lobby.
class LobbyFixture : public ::testing::Test, public RunningGame {
protected:
    /// Lets the count-up end; then screen, client and server must agree on the amount.
    void expectMoney(double money) {
        run(1.2);
        EXPECT_EQ(textOf("TextBMMoneyUser"), GameUtils::MoneyFormat(money));
        EXPECT_EQ(UserData::getInstance()->getMoney(), money);
        EXPECT_EQ(SvrUserProfile::getMoney(), money);
    }

    /// The lobby's money, or the ladder's over it: see test::expectCount.
    void expectCount(double from, double to, double seconds = 1.5) {
        test::expectCount(*this, "TextBMMoneyUser", from, to, seconds);
    }

    /// For answers that the real server gives only to a damaged profile or with an odd configuration.
    void deliver(const JsonObject& answer) {
        sendToClient(answer);
        run(0.3);
    }

    static bool isMarked(std::string_view button) {
        return shown(button)->descendantByName("ImageNotify")->isVisible();
    }
    static bool hasPopup() { return shown<InterfacePopupBoard>() != nullptr; }

    /// The first argument of each call of that method of the host.
    std::vector<std::string> toldHost(const std::string& method) const {
        std::vector<std::string> texts;
        for (const HostCall& call : host.calls(method)) {
            texts.push_back(std::get<std::string>(call.arguments.at(0)));
        }
        return texts;
    }
};

}  // namespace quav::test
