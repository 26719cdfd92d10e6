#include <utility>

#include <gtest/gtest.h>

#include "common/MyActionsManager.h"
#include "engine/ui/Text.h"
#include "support/game/HeadlessGame.h"
#include "ui/widgets/ClientMoney.h"
#include "ui/widgets/MoneyCounter.h"

namespace quav {
namespace {

TEST(CountUpTest, CountsEvenlyAndASecondCountReplacesTheFirst) {
    test::HeadlessGame game;
    engine::Scene& scene = game.showEmptyScene();
    auto* label = engine::create<engine::Text>("", "ui/fonts/money.fnt");
    scene.addChild(label);
    const auto count = [&](double from, double to) {
        MyActionsManager::getInstance()->createActionMoneyChange(label, 1, 100, from, to, "$");
    };

    count(1000, 101'000);
    game.step(0);
    EXPECT_EQ(label->text(), "$1000");
    game.step(0.5);
    EXPECT_EQ(label->text(), "$51.000");

    count(9000, 5000);
    game.step(0.75);
    EXPECT_EQ(label->text(), "$6.000");
    game.step(1);
    EXPECT_EQ(label->text(), "$5.000");
}

TEST(CountUpTest, AMoneyLabelFollowsTheClientsFigureFromWhatItShowsAndLeavesACountHeadingThere) {
    test::HeadlessGame game;
    engine::Scene& scene = game.showEmptyScene();
    auto* label = engine::create<engine::Text>("", "ui/fonts/money.fnt");
    scene.addChild(label);
    ClientMoney::take(1000);
    MoneyCounter money(label, "$");
    money.show(1000);
    EXPECT_EQ(label->text(), "$1.000");

    // A frame's end hands each new figure to the label.
    ClientMoney::take(101'000);
    game.step(0);
    game.step(0.5);
    EXPECT_EQ(label->text(), "$51.000");
    ClientMoney::take(101'000);
    game.step(0.25);
    EXPECT_EQ(label->text(), "$76.000");

    // A higher amount, then a lower one, each counted to from what is shown at that moment.
    for (const auto& [target, halfway] : {std::pair{201'000.0, "$138.500"}, {0.0, "$69.250"}}) {
        ClientMoney::take(target);
        game.step(0);
        game.step(0.5);
        EXPECT_EQ(label->text(), halfway);
    }
    game.step(1);
    EXPECT_EQ(label->text(), "$0");

    // While the labels are held, it stays, and a label that comes meanwhile would show the same; let go, it
    // follows again.
    ClientMoney::Hold held = ClientMoney::holdLabels();
    ClientMoney::take(5000);
    game.step(2);
    EXPECT_EQ(label->text(), "$0");
    EXPECT_EQ(ClientMoney::shown(), 0);
    held.reset();
    game.step(0);
    game.step(2);
    EXPECT_EQ(label->text(), "$5.000");
}

}  // namespace
}  // namespace quav
