/*
 * Runs a DesktopHost inside a game and checks what a player gets from it: toasts, copied texts,
 * opened links and rewarded videos. The tests call the host through CallToOtherLanguage or
 * AdsManager and read the outcome from named nodes on the stage's overlay, the clipboard member,
 * the log of Opener or the messages that Eavesdropper heard. Most waits are in the game's own
 * time, but those for a started program take real time.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "bridge/AdsManager.h"
#include "bridge/CallToOtherLanguage.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/ui/Widgets.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Toast.h"
#include "host/desktop/VideoInterlude.h"
#include "support/engine/RealTime.h"
#include "support/game/Eavesdropper.h"
#include "support/game/RunningGame.h"

namespace quav {
namespace {

using engine::testing::waitUntil;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

engine::Node* onOverlay(const char* name) {
    return engine::stage().overlay().descendantByName(name);
}

// Also empty when the node is missing or is no text, so "" from toast() can mean that no toast is
// shown.
std::string textOf(const char* name) {
    const auto* label = dynamic_cast<engine::Text*>(onOverlay(name));
    return label ? label->text() : "";
}

std::string toast() {
    return textOf("Message");
}

// Stands in for xdg-open as the only program on the path, and notes its arguments.
class Opener {
public:
    // The script logs each argument in its own brackets, so a link that was split in two would
    // show as "[a][b]". It needs nothing from the path, since /bin/sh is named in full and printf
    // is part of common shells.
    explicit Opener(int exitStatus) {
        const std::string script = _folder.path() + "/xdg-open";
        engine::writeFile(
            script, "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.log\"\nexit " + std::to_string(exitStatus));
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        setenv("PATH", _folder.path().c_str(), /*overwrite=*/1);
    }
    ~Opener() { setenv("PATH", _path.c_str(), /*overwrite=*/1); }

    std::string opened() const { return engine::readFile(_folder.path() + "/xdg-open.log").value_or(""); }

private:
    engine::testing::TemporaryFolder _folder;
    // Initialised before the constructor's body replaces PATH, so the destructor can put the old
    // value back.
    std::string _path = std::getenv("PATH");
};

// Puts `host` in the place of the game's own host. The destructor changes back before the members
// go: `host` is declared after `game` and is destroyed first, and must not be the current host by
// then.
class DesktopHostTest : public ::testing::Test {
protected:
    DesktopHostTest() { setHost(&host); }
    ~DesktopHostTest() override { setHost(&game.host); }

    void startVideo() {
        AdsManager::getInstance()->showRewardedAds(VideoAdsRequestSourceEnum::BonusMoney);
        ASSERT_TRUE(game.runUntil([] { return onOverlay(VideoInterlude::kName) != nullptr; }, 2));
    }

    // Steps the game at each check, so that it goes on reacting while the other program takes its
    // time.
    bool runUntilInRealTime(const std::function<bool()>& condition) {
        return waitUntil([&] {
            game.step();
            return condition();
        });
    }

    test::RunningGame game;
    engine::Scene& scene = game.startOnEmptyScene();
    Eavesdropper heard;
    std::optional<std::string> clipboard = "";
    // Without a value in `clipboard` the copy fails and returns false. Otherwise the text is
    // stored and the result is true, even for an empty text, as the optional then holds a value.
    DesktopHost host{Config(), [this](const std::string& text) { return clipboard && (clipboard = text); }};
    CallToOtherLanguage& calls = *CallToOtherLanguage::getInstance();
};

TEST_F(DesktopHostTest, OffersVideosButNoInterstitialsOrGamesService) {
    EXPECT_TRUE(calls.checkStartup() && calls.checkInternet() && calls.willPlayBackgroundMusic());
    EXPECT_TRUE(calls.isRewardedAdsAvailable());
    EXPECT_FALSE(calls.canShowInterstitialAds() || calls.havePlayGameService());
}

TEST_F(DesktopHostTest, AToastReplacesTheLastLetsTouchesThroughAndGoes) {
    int clicks = 0;
    auto* below = engine::create<engine::Widget>();
    below->setAnchor({});
    below->setSize(engine::stage().visibleSize());
    // Covers the visible stage beneath the toast, so a tap on the toast counts only if the toast
    // lets it through.
    below->onClick([&] { ++clicks; });
    scene.addChild(below);

    calls.showAlert("Không có mạng");
    EXPECT_EQ(toast(), "Không có mạng");
    calls.openAppInStore();
    EXPECT_EQ(toast(), text(TextId::NoStorePage));
    game.run(1);
    game.tap(*onOverlay(kToastName));
    EXPECT_EQ(clicks, 1);
    // About 9 seconds after the last toast appeared, it must be gone.
    game.run(8);
    EXPECT_EQ(toast(), "");
}

TEST_F(DesktopHostTest, AToastAtStartWaitsForTheTexts) {
    TextManager::destroyInstance();
    showToast(TextId::ProfileDamaged);
    // Longer than a toast lasts in the test above, so its time must not start to run before the
    // texts are loaded.
    game.run(10);
    EXPECT_EQ(toast(), "");
    TextManager::getInstance()->loadData("data/localize.json");
    game.run(1);
    EXPECT_EQ(toast(), text(TextId::ProfileDamaged));
}

TEST_F(DesktopHostTest, SharingCopiesTheMessageAndSaysHowThatWent) {
    calls.shareDataToMessenger("Quav", "Chơi cùng tôi");
    EXPECT_EQ(clipboard, "Chơi cùng tôi");
    EXPECT_EQ(toast(), text(TextId::CopiedToClipboard));

    // An empty optional makes the copy function report a failure.
    clipboard.reset();
    calls.copyToClipboard("log");
    EXPECT_EQ(toast(), text(TextId::CannotCopy));
}

TEST_F(DesktopHostTest, OnlyWebAddressesAndThePrivacyPageReachTheBrowser) {
    const Opener opener(0);
    // The last entry gives its length of 10 so that the zero byte and the "b" after it are part of
    // the link; a plain literal would end at "a".
    for (const std::string& link : std::vector<std::string>{
             "", "file:///etc/passwd", "/etc/passwd", "--help", "javascript:alert(1)", "market://details",
             "quav:../x", "https://", " https://example.org", "https://example.org --new-window",
             "http://example.org\n", std::string("http://a\0b", 10)}) {
        // Replaces the toast of the link before, which would otherwise pass for the answer to this
        // one.
        calls.showAlert("before");
        calls.openURL(link);
        EXPECT_EQ(toast(), text(TextId::CannotOpenLink)) << link;
    }

    // Lets the last refusal fade, as the wait below would end at once on a toast that is still
    // there.
    game.run(8);
    std::string expected;
    const std::pair<std::string, std::string> opened[] = {
        {"HTTPS://example.org/?a=$(id);b='`id`'", "HTTPS://example.org/?a=$(id);b='`id`'"},
        {kPrivacyPageLink, engine::Files::bundledAssetFolder() + "/data/privacy.html"}};
    for (const auto& [link, argument] : opened) {
        calls.openURL(link);
        // The log grows with each link, so the expected text does too. The characters that a shell
        // would act on must arrive unchanged and as one argument.
        expected += "[" + argument + "]";
        // Ends when the overlay is empty or a toast has come up; the checks after it tell success
        // from failure.
        EXPECT_TRUE(runUntilInRealTime(
            [] { return engine::stage().overlay().children().empty() || !toast().empty(); }));
        EXPECT_EQ(opener.opened(), expected);
        EXPECT_EQ(toast(), "");
    }
}

TEST_F(DesktopHostTest, ABrowserThatFailsIsReported) {
    const Opener opener(3);
    calls.openURL("https://example.org");
    // The script's status of 3 is known only once it has ended, hence the wait in real time.
    EXPECT_TRUE(runUntilInRealTime([] { return toast() == text(TextId::CannotOpenLink); }));
}

TEST_F(DesktopHostTest, AVideoCountsDownFiveSecondsAndPaysOnce) {
    startVideo();
    // A second video is refused while the first one runs.
    EXPECT_FALSE(calls.showRewardedAds(VideoAdsRequestSourceEnum::SkipVideoRewardWait));
    EXPECT_EQ(textOf("CountDown"), text(TextId::InterludeCountDown, 5));
    game.tap({10, 10});
    // 0.2 seconds are left, which still reads as 1. The further 0.5 below makes 5.3 and passes the
    // end.
    game.run(4.8);
    EXPECT_EQ(textOf("CountDown"), text(TextId::InterludeCountDown, 1));
    EXPECT_THAT(heard.take(), IsEmpty());

    game.run(0.5);
    EXPECT_THAT(heard.take(), ElementsAre("request 19"));
    EXPECT_FALSE(onOverlay(VideoInterlude::kName));
}

TEST_F(DesktopHostTest, AVideoClosedEvenAtTheLastMomentPaysNothing) {
    const std::function<void()> closings[] = {[&] { game.tap(*onOverlay("ButtonClose")); },
                                              [&] { game.pressKey(engine::Key::Back); }};
    for (const auto& close : closings) {
        startVideo();
        // Closes with 0.07 of the five seconds left. The run after it goes well past the end, so a
        // payment that came late would be heard.
        game.run(4.93);
        close();
        game.run(2);
        EXPECT_THAT(heard.take(), IsEmpty());
        EXPECT_FALSE(onOverlay(VideoInterlude::kName));
    }
}

}  // namespace
}  // namespace quav
