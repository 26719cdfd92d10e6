#include <gtest/gtest.h>

#include "common/MyActionsManager.h"
#include "engine/ui/Text.h"
#include "support/game/HeadlessGame.h"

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

}  // namespace
}  // namespace quav
