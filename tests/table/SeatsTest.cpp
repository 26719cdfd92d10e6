/*
 * Tests the seat manager, the user's panel and the score and money boxes on their own, with no
 * match behind them. The fixture starts the game on an empty scene, and the tests build nodes by
 * hand and add them to it. Time passes only in run(), so a count or a filling bar can be looked at
 * halfway. Texts and nodes are looked up by name across the scene.
 */
#include <gtest/gtest.h>

#include "engine/ui/Widgets.h"
#include "support/game/RunningGame.h"
#include "table/GPVorlSlotManager.h"
#include "table/GPVorlUserSlotNode.h"
#include "table/MoneyBoxNode.h"

namespace quav::test {
namespace {

class SeatsTest : public ::testing::Test {
protected:
    // Marks the seat as ready, since the tests read the seats back through the lists of ready
    // ones.
    void addSeat(int slot, const std::string& name = {}) {
        VorlSlotInfo record;
        record.setSlotIdx(slot);
        record.setUserName(name);
        record.setReady(true);
        seats.addSlot(record);
    }

    // The user's panel with $1.000, at 90 % of level 3.
    GPVorlUserSlotNode& showPanel() {
        auto* record = engine::create<VorlSlotInfo>();
        record->setMoney(1000);
        record->setLevel(3);
        record->setLevelCurrentExp(90);
        record->setLevelTotalExp(100);

        auto* panel = engine::create<GPVorlUserSlotNode>();
        // The layout comes before the record, and updateInfo() last, once there are both figures
        // to write and labels to hold them.
        panel->initLayout(kUserPlace, engine::create<ScoreBoxNode>());
        panel->setActive(true);
        panel->setSlotInfo(record);
        panel->updateInfo();
        scene.addChild(panel);
        return *panel;
    }

    // Runs in thousandths, in spite of the name: 20 of 200 experience reads 100.
    int barValue() const { return game.shown<engine::Slider>()->percent(); }

    RunningGame game;
    // Members are initialised in the order they are declared, so the game must stay above the
    // scene that it starts.
    engine::Scene& scene = game.startOnEmptyScene();
    GPVorlSlotManager& seats = *GPVorlSlotManager::getInstance();
};

TEST_F(SeatsTest, OpponentsSitWhereTheSeatCountPutsThem) {
    const struct {
        std::vector<int> places;
        // One seat is dealt ten cards and the others nine: 52 - 19 = 33 for two seats, 52 - 28 =
        // 24 for three, 52 - 37 = 15 for four.
        int deckAfterDeal;
    } tables[] = {{{0, 2}, 33}, {{0, 3, 2}, 24}, {{0, 3, 2, 1}, 15}};

    for (const auto& [places, deckAfterDeal] : tables) {
        const int count = static_cast<int>(places.size());
        // The same manager serves every round of the loop, so the seats of the table before have
        // to go first.
        seats.clearAllSlot();
        seats.setNumSlot(count);
        for (int slot = 0; slot < count; ++slot) {
            addSeat(slot);
        }
        EXPECT_EQ(seats.getListReadySlotOrderIdx(), places);
        EXPECT_EQ(seats.getSlotIdx(places.back()), count - 1);
        EXPECT_EQ(seats.getSlotIdx(kRightPlace), count == 4 ? 3 : kNoSlot);
        // The order of play does not follow the slot numbers upwards: with four seats, the one
        // before slot 3 is the user, not slot 2.
        EXPECT_EQ(seats.getPreviousSlotIdx(count - 1), kUserSlot);
        EXPECT_EQ(seats.getNumberRemainCardsAfterDealCardFinish(), deckAfterDeal);
    }
    // Slots outside the table fall back to the user's place instead of failing.
    EXPECT_EQ(seats.getSlotOrderIdx(-1), kUserPlace);
    EXPECT_EQ(seats.getSlotOrderIdx(4), kUserPlace);
}

TEST_F(SeatsTest, ANewPlayerTakesTheOldOnesPlaceInTheList) {
    addSeat(0);
    addSeat(1, "Lan");
    addSeat(2);
    // The new record takes over the old position. Removing and appending would give 0, 2, 1.
    addSeat(1, "Minh");
    EXPECT_EQ(seats.getListReadySlotIdx(), (std::vector{0, 1, 2}));
    EXPECT_EQ(seats.getSlotInfo(1)->getUserName(), "Minh");
}

TEST_F(SeatsTest, MoneyCountsForASecondAndEndsOnTheExactAmount) {
    GPVorlUserSlotNode& panel = showPanel();
    // Each count starts where the last one ended, so the list covers a very large rise, a very
    // large fall, and a step of 7 down to zero.
    for (const auto& [target, written] :
         {std::pair{987'654'321'123.0, "$987.654.321.123"}, {7.0, "$7"}, {0.0, "$0"}}) {
        const std::string before = game.textOf("TextMoney");
        panel.setMoney(target, true);
        // Halfway, the label must show neither the old amount nor the new one.
        game.run(0.5);
        EXPECT_NE(game.textOf("TextMoney"), before);
        EXPECT_NE(game.textOf("TextMoney"), written);
        game.run(0.6);
        EXPECT_EQ(game.textOf("TextMoney"), written);
    }
}

TEST_F(SeatsTest, ACountThatIsCalledBackLeavesNoAmountInBetween) {
    GPVorlUserSlotNode& panel = showPanel();
    panel.setMoney(5000, true);
    game.run(0.5);
    const std::string midway = game.textOf("TextMoney");
    panel.setMoney(1000, true);
    // It goes on from what the label shows.
    EXPECT_EQ(game.textOf("TextMoney"), midway);
    // Long enough for the first count to have ended too, so an amount left over from it would
    // show.
    game.run(2);
    EXPECT_EQ(game.textOf("TextMoney"), "$1.000");
}

TEST_F(SeatsTest, TheBarFillsOnceForEachLevelGained) {
    GPVorlUserSlotNode& panel = showPanel();
    // From 90 % of level 3 to 10 % of level 5 the bar fills the last tenth, then all of level 4,
    // then a tenth: 0.1 + 1 + 0.1 = 1.2 bars.
    panel.setLevelExp(5, 20, 200, true);
    game.run(1.5);
    EXPECT_EQ(game.textOf("TextLevel"), "Lv. 4");
    EXPECT_NEAR(barValue(), 525, 20);
    game.run(2);
    EXPECT_EQ(game.textOf("TextLevel"), "Lv. 5");
    EXPECT_EQ(barValue(), 100);

    // Neither a lower level nor one that needs no experience keeps it running.
    panel.setLevelExp(2, 0, 0, true);
    game.run(5);
    EXPECT_EQ(game.textOf("TextLevel"), "Lv. 2");
    EXPECT_EQ(barValue(), 0);
}

TEST_F(SeatsTest, TheScoreBoxIsFramedByResultThenBySign) {
    // Mom and Den take the "None" frame whatever the sign, and U is positive even at 0. The sign
    // decides in the Normal case.
    const struct {
        int score;
        VorlResultType result;
        const char* frame;
    } cases[] = {{-20, VorlResultType::Normal, "Negative"},
                 {-20, VorlResultType::Mom, "None"},
                 {0, VorlResultType::U, "Positive"},
                 {1, VorlResultType::Den, "None"}};

    auto* box = engine::create<ScoreBoxNode>();
    scene.addChild(box);
    for (const auto& [score, result, frame] : cases) {
        box->show(true, score, result);
        // Goes through all four frames, so one left on from the case before is noticed as well.
        for (const std::string_view name : {"Negative", "None", "Positive", "User"}) {
            EXPECT_EQ(game.shown(name) != nullptr, name == frame) << name << " in place of " << frame;
        }
    }
}

TEST_F(SeatsTest, TheMoneyBoxSignsItsAmountAndKeepsItOnScreen) {
    auto* box = engine::create<MoneyBoxNode>();
    scene.addChild(box);
    box->setMoney(-1500);
    EXPECT_EQ(game.textOf("TextMoney"), "-1.500");
    // Drops only the sign from the text; the frame still tells that the amount is negative.
    box->setMinus(false);
    box->setMoney(-1500);
    EXPECT_EQ(game.textOf("TextMoney"), "1.500");
    EXPECT_TRUE(game.shown("Negative"));

    box->setMoney(250'000'000'000);
    EXPECT_EQ(game.textOf("TextMoney"), "+250.000.000.000");
    // At 62 from the edge, half of so long an amount would stick out, so the box has to be moved
    // inwards. The same is then tried on the right.
    box->setPosition(box->keptOnScreen({62, 300}, 1));
    EXPECT_GT(game.shown("TextMoney")->worldBox().left(), 0);
    box->setPosition(box->keptOnScreen({scene.size().width - 62, 300}, 1));
    EXPECT_LT(game.shown("TextMoney")->worldBox().right(), scene.size().width);
}

}  // namespace
}  // namespace quav::test
