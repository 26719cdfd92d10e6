/*
 * Checks the popups that hand out gold: the offer of free money, with its video or ladder gift,
 * and the daily bonus. What counts is how often something is paid, so taps are repeated and
 * requests, callbacks and sounds are counted. Timed parts are reached by running the game for a
 * stated number of seconds.
 */
#include "common/Calendar.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "popups/DailyBonusPopup.h"
#include "popups/GetMoneyToPlayPopup.h"
#include "popups/PopupTest.h"

namespace quav::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::Pair;

using MoneyOffer = PopupTest;

// The counter is held by reference and goes on counting, so it is read anew after each round. Both
// buttons, the close button included, take the gold, and two touches on one of them still send a
// single request.
TEST_F(MoneyOffer, EveryWayOutTakesTheFreeGoldOnce) {
    const int& requests = countRequests(MessageID::GoldBonusRequest);
    int expected = 0;
    for (const char* button : {"ButtonGetGold", "ButtonClose"}) {
        open(boards().createGetMoneyToPlayPopupBoard())->setTextOfGetGold("+7.000");
        tryToDismiss();
        EXPECT_EQ(engine::findNode<engine::Text>(shown(button), "LabelGold")->text(), "+7.000");

        tap(*shown(button));
        press(button);
        EXPECT_EQ(requests, ++expected) << button;
        EXPECT_FALSE(shown<GetMoneyToPlayPopup>());
    }
}

// The host finishes videos at once, so a payment missing while the offer is off is due to the
// button and not to a video still playing. A paid video leaves the popup open.
TEST_F(MoneyOffer, AVideoPaysOnlyWhileItIsOnOffer) {
    const int& paid = countRequests(MessageID::BonusMoneyWatchVideoRequest);
    host.playVideosAtOnce();
    GetMoneyToPlayPopup* offer = open(boards().createGetMoneyToPlayPopupBoard());
    offer->setEnableViewAds(false);
    press("ButtonViewAds");
    run(3);
    EXPECT_EQ(paid, 0);

    offer->setEnableViewAds(true);
    EXPECT_EQ(shown("ImageVideo")->tint(), engine::kWhite);
    press("ButtonViewAds");
    run(3);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(shown<GetMoneyToPlayPopup>());
}

// The gift is given the moment when it is due, in absolute time. Due in 2 seconds, it is still at
// 1.5 and glows at 2.5.
TEST_F(MoneyOffer, TheLaddersGiftReplacesTheVideoAndStirsOnlyWhenDue) {
    const int& opened = countRequests(MessageID::VideoRewardInfoRequest);
    GetMoneyToPlayPopup* offer = open(boards().createGetMoneyToPlayPopupBoard());
    const auto inSeconds = [](int seconds) {
        return static_cast<double>(GameUtils::getCurrentTime() + seconds);
    };

    offer->onVideoRewardEnable(true, inSeconds(2));
    const engine::Vec2 restingScale = shown("ImageBox")->scales();
    EXPECT_FALSE(shown("ButtonViewAds"));
    run(1.5);
    EXPECT_FALSE(shown("ImageGlow0"));
    run(1);
    EXPECT_TRUE(shown("ImageGlow0"));

    // The second call has to cancel the first one's timer. Otherwise the glow would start after a
    // second, within the two that are run, and the box would leave its resting scale.
    offer->onVideoRewardEnable(true, inSeconds(1));
    offer->onVideoRewardEnable(true, -1);
    run(2);
    EXPECT_FALSE(shown("ImageGlow0"));
    EXPECT_EQ(shown("ImageBox")->scales(), restingScale);
    press("ButtonVideoBonusReward");
    EXPECT_EQ(opened, 1);

    offer->onVideoRewardEnable(false, 0);
    EXPECT_TRUE(shown("ButtonViewAds"));
    EXPECT_FALSE(shown("ButtonVideoBonusReward"));
}

// The content is set before the popup is shown, and each call of the callback is recorded, so a
// bonus paid twice would show as two entries.
class DailyBonus : public PopupTest {
protected:
    DailyBonus() {
        popup->setContent(90'000, 20'000, 30'000,
                          [this](double money, double bonus) { received.emplace_back(money, bonus); });
        popup->show(&scene);
    }

    engine::Handle<DailyBonusPopup> popup = engine::create<DailyBonusPopup>();
    std::vector<std::pair<double, double>> received;
};

// Five taps 0.08 seconds apart fall partly into the closing of the popup. Only the first may pay,
// and the sound is heard once.
TEST_F(DailyBonus, IsReceivedOnceHoweverOftenItIsTapped) {
    run(2);
    tryToDismiss();
    EXPECT_EQ(textOf("text_money"), "+20.000");
    EXPECT_THAT(textOf("text_next_money"), EndsWith(" +30.000"));

    for (int taps = 0; taps < 5; ++taps) {
        tap(*shown("ButtonReceive"));
        run(0.08);
    }
    run(1);
    EXPECT_THAT(received, ElementsAre(Pair(90'000, 20'000)));
    EXPECT_EQ(timesHeard(SoundEvent::GoldReceived), 1);
    EXPECT_FALSE(shown<DailyBonusPopup>());
}

// The widget behind fills the scene and fails the test if a touch gets through, although it is
// added after the popup. The button is tried 0.1 and 1.1 seconds after the showing, both before it
// accepts touches.
TEST_F(DailyBonus, KeepsTouchesFromTheSceneAndFromItsButtonUntilItHasAppeared) {
    auto* behind = engine::create<engine::Widget>();
    behind->setSize(scene.size());
    behind->setPosition(scene.size().center());
    behind->onClick([] { ADD_FAILURE() << "touched through the popup"; });
    scene.addChild(behind);

    for (const double wait : {0.1, 1.0}) {
        run(wait);
        tap(*shown("ButtonReceive"));
        tapOutside();
    }
    run(1);
    EXPECT_THAT(received, ElementsAre());
    EXPECT_EQ(popup->worldBox().size, scene.size());
}

// The title is looked up once, so the language change has to alter the picture of the same node.
TEST_F(DailyBonus, ItsTitleFollowsTheLanguage) {
    const auto* title = shown<engine::ImageView>("daily_bonus_title");
    EXPECT_THAT(title->frame(), EndsWith("_V.png"));
    popup->changeLanguage(Language::English);
    EXPECT_THAT(title->frame(), EndsWith("_E.png"));
}

}  // namespace
}  // namespace quav::test
