/*
 * Checks what popups share: their scale, who gets touches and Back, how they close, and how they
 * hear of a language change. A plain popup with one clickable panel stands for them all; it counts
 * its clicks and notes the language it is told. The tests stack such popups or lay a loading
 * overlay over one, then let exact stretches of time pass to tell an opening or closing popup from
 * a settled one.
 */
#include <gtest/gtest.h>

#include "bridge/AdsLoading.h"
#include "common/NotificationManager.h"
#include "engine/ui/Widgets.h"
#include "support/game/RunningGame.h"
#include "ui/base/InterfacePopupBoard.h"
#include "ui/base/LoadingLayer.h"

namespace quav {
namespace {

// Lies outside the centred panel of 300 by 200, so a tap here counts as a touch outside.
constexpr engine::Vec2 kCorner{5, 5};

// A panel that is one big button.
class PlainPopup : public InterfacePopupBoard {
public:
    explicit PlainPopup(bool dismissible = true) {
        _closeOnBack = _closeOnTouchOutside = dismissible;
        _panel = engine::create<engine::Widget>();
        _panel->setSize({300, 200});
        _panel->setPosition(_winSize.center());
        _panel->onClick([this] { ++clicks; });
        addChild(_panel);
    }

    void changeLanguage(Language changed) override { language = changed; }
    const engine::Node& panel() const { return *_panel; }

    int clicks = 0;
    Language language = Language::Vietnamese;
};

class PopupBaseTest : public testing::Test, public test::RunningGame {
protected:
    // The handle keeps the popup alive after it has left the scene, so tests can still read its
    // parent, state and clicks.
    engine::Handle<PlainPopup> open(bool dismissible = true) {
        auto* popup = engine::create<PlainPopup>(dismissible);
        popup->attach(&scene);
        run(0.3);
        return popup;
    }

    engine::Scene& scene = startOnEmptyScene();
};

TEST(PopupScaleTest, ShrinksOnNarrowScreens) {
    // Each width needs a game of its own, which is why this test does without the fixture. The
    // height stays at 1000, so only the shape of the screen changes.
    for (const auto& [width, scale] : {std::pair{1400.f, 0.76f}, {1600.f, 0.88f}, {1780.f, 1.f}}) {
        test::RunningGame game({.frameSize = {width, 1000}});
        engine::Scene& scene = game.startOnEmptyScene();
        auto* popup = engine::create<PlainPopup>();
        popup->attach(&scene);
        // Opening starts 0.25 below the final scale, for example at 0.51 on the way to 0.76, and
        // is done within 0.2 s.
        EXPECT_FLOAT_EQ(popup->panel().scale(), scale - 0.25f);
        game.run(0.2);
        EXPECT_FLOAT_EQ(popup->panel().scale(), scale);
    }
}

TEST_F(PopupBaseTest, OnlyTheTopPopupIsDismissedAndOnlyIfItAllows) {
    const auto bottom = open();
    const auto middle = open();
    const auto top = open(false);
    // The top popup refuses both, and must not pass them on to the two below, which would close.
    pressKey(engine::Key::Back);
    tap(kCorner);
    run(0.3);
    EXPECT_EQ(scene.children().size(), 3);

    top->close(true);
    // No time has run since the top one was told to close, so Back must already go to the middle
    // one.
    pressKey(engine::Key::Back);
    run(0.3);
    EXPECT_FALSE(middle->parent());
    tap(bottom->panel());
    EXPECT_EQ(bottom->getState(), InterfacePopupBoard::State::Opened);
    tap(kCorner);
    run(0.3);
    EXPECT_TRUE(scene.children().empty());
}

TEST_F(PopupBaseTest, AClosingPopupSwallowsTouchesButNoLongerActs) {
    const auto below = open();
    const auto closing = open();
    closing->close(false);
    // While it closes, the popup neither counts the tap nor lets it through; 0.1 s later the one
    // below gets it.
    tap(closing->panel());
    EXPECT_EQ(closing->clicks + below->clicks, 0);
    run(0.1);
    tap(below->panel());
    EXPECT_EQ(below->clicks, 1);
}

TEST_F(PopupBaseTest, HearsOfALanguageChange) {
    const auto popup = open();
    NotificationManager::getInstance()->postNotification(NotificationID::LanguageChanged,
                                                         Value(ValueMap{{"language_type", 1}}));
    EXPECT_EQ(popup->language, Language::English);
}

TEST_F(PopupBaseTest, TheAdsOverlayBlocksInputAndCallsOnlyItsLastCallback) {
    const auto popup = open();
    std::string calls;
    GameUtils::showAdsLoading(nullptr, 1, [&] { calls += "first"; });
    run(0.5);
    // Replaces the first call half a second in. The first would be due at 1 s and the second at
    // about 1.5 s, so the silence at 1.4 s shows that the first was dropped.
    GameUtils::showAdsLoading(nullptr, 1, [&] { calls += "second"; });
    step();
    tap(popup->panel());
    pressKey(engine::Key::Back);
    run(0.9);
    EXPECT_EQ(calls, "");
    run(0.1);
    EXPECT_EQ(calls, "second");
    EXPECT_TRUE(shown<LoadingLayer>());
    // The overlay outlasts its callback for a moment. The single click counted afterwards shows
    // that the tap made under it was swallowed.
    run(0.5);
    tap(popup->panel());
    EXPECT_EQ(popup->clicks, 1);
}

TEST_F(PopupBaseTest, AnOverlayThatNobodyHidesGoesAfterTenSeconds) {
    GameUtils::showLoading(&scene);
    // Stops just short of ten seconds, so that the next 0.2 s crosses the limit.
    run(9.9);
    EXPECT_TRUE(shown<LoadingLayer>());
    run(0.2);
    EXPECT_FALSE(shown<LoadingLayer>());
}

}  // namespace
}  // namespace quav
