// The client's figure of the user's money, and when it is asked for again.

#include <gtest/gtest.h>

#include "channel/MessageID.h"
#include "common/UserData.h"
#include "support/game/HeadlessGame.h"
#include "ui/widgets/ClientMoney.h"

namespace quav::test {
namespace {

class ClientMoneyTest : public ::testing::Test {
protected:
    ClientMoneyTest() {
        game.showEmptyScene();
        game.startServer();
        game.step();
        game.takeAnswers();
        ClientMoney::take(1000);
    }

    // The answers of the frame after this one, in which a request made at its end is answered.
    bool asksForTheMoney() {
        game.step();
        return !game.receive(MessageID::UserDataAnswer).IsNull();
    }

    HeadlessGame game;
};

TEST_F(ClientMoneyTest, AFigureKeptForLaterIsTakenUnlessANewerOneCameOrWasShownAhead) {
    // Kept for a claim, and nothing since.
    ClientMoney::Stamp came = ClientMoney::stamp();
    EXPECT_EQ(ClientMoney::takeLater(1500, came), 1500);
    EXPECT_FALSE(asksForTheMoney());

    // A newer figure has been taken meanwhile.
    came = ClientMoney::stamp();
    ClientMoney::take(2000);
    EXPECT_EQ(ClientMoney::takeLater(1700, came), 2000);
    EXPECT_EQ(UserData::getInstance()->getMoney(), 2000);

    // A match has shown a newer total meanwhile, which the kept figure lacks: the server's is asked for.
    came = ClientMoney::stamp();
    ClientMoney::showAhead(1800);
    EXPECT_EQ(ClientMoney::takeLater(2500, came), 1800);
    EXPECT_EQ(UserData::getInstance()->getMoney(), 2000);
    EXPECT_TRUE(asksForTheMoney());

    // Shown ahead before the figure came, the total is older, and the figure is taken.
    ClientMoney::showAhead(2100);
    came = ClientMoney::stamp();
    EXPECT_EQ(ClientMoney::takeLater(2600, came), 2600);
    EXPECT_EQ(ClientMoney::shown(), 2600);
}

}  // namespace
}  // namespace quav::test
