// The bet selector, tried on the popup that needs no lobby around it.

#include <gtest/gtest.h>

#include "common/Globals.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "engine/ui/Text.h"
#include "popups/ContinueToPlayConfirmPopup.h"
#include "support/game/RunningGame.h"
#include "support/game/Shortcuts.h"
#include "ui/base/BoardManager.h"

namespace quav::test {
namespace {

using engine::Vec2;
using Texts = std::vector<std::string>;

// Opens the popup with a chosen amount of money and stored bet, and records what its two callbacks
// report. The bet table is a global that the constructor fills anew, so a test may replace it
// without affecting the next.
class BetSelectorTest : public ::testing::Test, public RunningGame {
protected:
    BetSelectorTest() {
        // Each tier maps the money it starts at to its bets. The tier of 2,000 has the same top
        // bet as the one before it, and that of 3,000 has no bets, so both must be passed over
        // when the next higher tier is sought.
        s_betRange = {{0,
                       {{1,
                         {{100, {10}},
                          {1'000, {10, 20, 50}},
                          {2'000, {20, 50}},
                          {3'000, {}},
                          {5'000, {10, 20, 50, 100, 200, 500, 1'000}}}}}}};
    }

    // The four-seat place has no tiers of its own.
    void open(double money, double storedBet = 0, bool forced = false) {
        // Removes the popup of an earlier call, which lets a test open several in a loop.
        scene.removeAllChildren();
        // Set before the popup is made, so that it starts out from these figures.
        user().setMoney(money);
        user().setBet(storedBet);
        auto* popup = BoardManager::getInstance()->createContinueToPlayConfirmPopup();
        popup->initValue(CityType::FourSeats, forced, 1);
        popup->setContinueCallback([this](double bet) { continuedAt.push_back(bet); });
        popup->setQuitCallback([this] { ++quits; });
        popup->attach(&scene);
        run(1);
    }

    static bool isOpen() { return shown<ContinueToPlayConfirmPopup>() != nullptr; }
    // The stops are children of the slider's panel, tagged with their index from 0.
    static Vec2 stop(int index) { return shown("PanelSliderBet")->childByTag(index)->worldPosition(); }
    static Vec2 thumb() { return shown("ImageInnerBar")->worldPosition(); }

    static Texts nextTier() {
        // No panel means that there is no higher tier to show, and gives an empty list.
        auto* point = shown<engine::Widget>("PanelBetPointSoFar");
        return point ? Texts{point->find<engine::Text>("Label")->text(), textOf("TextRequire")} : Texts{};
    }

    engine::Scene& scene = startOnEmptyScene();
    // Keeps its entries when the popup is opened again, so loops look at the last one.
    std::vector<double> continuedAt;
    int quits = 0;
};

TEST_F(BetSelectorTest, StartsOnTheStoredBetOrAModestOneAndShowsTheNextHigherTier) {
    // A stored 50 is on offer at 1,000 and is kept. A stored 30 is on offer nowhere and gives way
    // to a bet low in the tier: 20 of three bets, 50 of seven, or the lone 10. At 999 the user is
    // still in the tier of 100, so the next one has a top bet of 50 and needs 1,000.
    const struct {
        double money;
        double stored;
        double selected;
        Texts next;
    } cases[] = {
        {1'000, 50, 50, {"1K", "Cần $5K"}},  // Past a tier with the same top bet, and an empty one.
        {1'000, 30, 20, {"1K", "Cần $5K"}},
        {5'000, 30, 50, {}},
        {999, 30, 10, {"50", "Cần $1K"}},
    };
    for (const auto& [money, stored, selected, next] : cases) {
        SCOPED_TRACE(money);
        open(money, stored);
        EXPECT_EQ(nextTier(), next);
        press("ButtonContinue");
        EXPECT_EQ(continuedAt.back(), selected);
        EXPECT_EQ(user().getBet(), selected);
    }
}

// The server makes its money offer only to a user who is short of what any table takes.
TEST_F(BetSelectorTest, WithNoBetOnOfferContinuingSaysWhatTheTableNeedsThenAsksForTheMoneyOffer) {
    // Below every tier, and in a tier without bets.
    const std::pair<double, const char*> cases[] = {{99, "$100"}, {3'000, "$5K"}};
    for (const auto& [money, needed] : cases) {
        SCOPED_TRACE(money);
        // Sets the server's side as well, since its offer depends on it and open changes only the
        // client's user.
        setBalance(money);
        open(money, 30);
        EXPECT_TRUE(nextTier().empty());
        press("ButtonContinue");
        EXPECT_TRUE(continuedAt.empty());
        EXPECT_EQ(user().getBet(), 30);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(textOf("TextContent"), text(TextId::TableNeedsMoney, needed));
        // Drops earlier answers, so that the one looked for below can only come from the press.
        takeAnswers();
        press("ButtonOk");
        EXPECT_EQ(receive(MessageID::ShowGoldBonusPopupAnswer).IsNull(), money >= kMinMoneyToPlay);
    }
}

// Were the bet given to the popup sent, the server would seat the user at it.
TEST_F(BetSelectorTest, WhereNoMoneyWouldOfferABetContinuingSaysSoAndSendsNothing) {
    // With 5,000 the user is in the tier of 1,000, which is empty here. The 10 of the tier below
    // is not offered in its place, and no higher tier is left to name a sum, so the message
    // differs from the one about needed money.
    const struct {
        const char* where;
        BetTable table;
    } cases[] = {
        {"in a top tier without bets", {{0, {{1, {{100, {10}}, {1'000, {}}}}}}}},
        {"with no tiers at all", {}},
    };
    for (const auto& [where, table] : cases) {
        SCOPED_TRACE(where);
        s_betRange = table;
        open(5'000, 30);
        press("ButtonContinue");
        EXPECT_TRUE(continuedAt.empty());
        EXPECT_EQ(user().getBet(), 30);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(textOf("TextContent"), text(TextId::FeatureOff));
    }
}

TEST_F(BetSelectorTest, ALoneBetStandsInTheMiddleUnderTheThumb) {
    open(100);
    EXPECT_EQ(textOf("TextBMBetMoney"), "10");
    EXPECT_NEAR(stop(0).x, shown("SliderBet")->worldBox().center().x, 0.01);
    // With a single stop, the thumb has to come back from wherever it is dropped.
    drag(stop(0), stop(0) + Vec2{150, 0});
    EXPECT_NEAR(thumb().x, stop(0).x, 0.01);
}

TEST_F(BetSelectorTest, SnapsToTheNearestStopAndClicksOnlyWhenTheUserMovesIt) {
    open(1'000, 10);
    EXPECT_TRUE(audio.effects.empty());

    // The border between two stops: 10 units short of it the thumb falls back to 10 without a
    // sound, and on it the bet becomes 20 with one click.
    const Vec2 halfway = (stop(0) + stop(1)) * 0.5f;
    drag(stop(0), halfway - Vec2{10, 0});
    EXPECT_EQ(textOf("TextBMBetMoney"), "10");
    EXPECT_TRUE(audio.effects.empty());

    drag(stop(0), halfway);
    EXPECT_EQ(textOf("TextBMBetMoney"), "20");
    EXPECT_NEAR(thumb().x, stop(1).x, 0.01);
    EXPECT_EQ(audio.effects.size(), 1u);

    // The tap lands on the amount written over the stop, which selects the bet just as the stop
    // does.
    const Vec2 amountAbove{0, 40};
    tap(stop(0) + amountAbove);
    EXPECT_EQ(textOf("TextBMBetMoney"), "10");

    // Pressing the next tier's panel takes the choice from 10 to 50, the top bet that 1,000
    // allows.
    press("PanelBetPointSoFar");
    press("ButtonContinue");
    EXPECT_EQ(continuedAt, std::vector<double>{50});
}

TEST_F(BetSelectorTest, LeavingKeepsTheStoredBetAndAnswersOnce) {
    open(1'000, 10);
    tap(stop(2));
    // Both places are read while the popup is open, because the later taps arrive after it has
    // begun to close.
    const Vec2 quit = shown("ButtonQuit")->worldPosition();
    const Vec2 goOn = shown("ButtonContinue")->worldPosition();
    tap(quit);
    tap(quit);
    tap(goOn);
    run(1);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(continuedAt.empty());
    EXPECT_EQ(user().getBet(), 10);
    EXPECT_FALSE(isOpen());
}

TEST_F(BetSelectorTest, AForcedChoiceCannotBeDismissed) {
    // The forced popup is still open after its pass; the next open removes it.
    for (const bool forced : {true, false}) {
        open(1'000, 10, forced);
        EXPECT_EQ(shown("ButtonClose") == nullptr, forced);
        pressKey(engine::Key::Back);
        tap(Vec2{5, 5});
        run(1);
        EXPECT_EQ(isOpen(), forced);
    }
}

}  // namespace
}  // namespace quav::test
