// A stranger's first visit to the real program, with a real mouse and keyboard.
//
// The program cannot be asked what it shows, so a twin in this process takes each step first, without a
// clock to wait for. The twin tells where a thing is and how it looks, and the test clicks once the real
// screen looks the same there.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "cards/GPVorlControlCardLayer.h"
#include "common/UserData.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"
#include "engine/storage/SqliteSettings.h"
#include "server/profile/SvrUserProfile.h"
#include "support/desktop/VirtualDesktop.h"
#include "support/game/RunningGame.h"

namespace quav::test {
namespace {

using namespace std::chrono_literals;
using ::testing::AnyOf;
using Clock = std::chrono::steady_clock;

constexpr engine::PixelSize kScreen{960, 540};
constexpr std::uint32_t kSeed = 1;
constexpr const char* kName = "Đào Việt";
constexpr double kFirstBonus = 100'000;

constexpr auto kPatience = 120s;
constexpr auto kRetryAfter = 4s;
constexpr auto kGlance = 50ms;

// The middle of a node, in pixels, as the twin draws it.
struct Sight {
    std::string name;
    int x, y;
    int halfWidth, halfHeight;
    engine::Image picture;

    bool isOn(const engine::Image& screen) const {
        constexpr int kRounding = 12;
        for (int row = y - halfHeight; row <= y + halfHeight; ++row) {
            for (int column = x - halfWidth; column <= x + halfWidth; ++column) {
                const auto near = [](int a, int b) { return std::abs(a - b) <= kRounding; };
                if (!std::ranges::equal(picture.at(column, row), screen.at(column, row), near)) {
                    return false;
                }
            }
        }
        return true;
    }
};

class RoadTest : public ::testing::Test {
protected:
    void startProgram() {
        program.emplace(desktop.on({QUAV_PROGRAM, "--profile", profile, "--seed", std::to_string(kSeed),
                                    "--size", fmt::format("{}x{}", kScreen.width, kScreen.height)}));
        desktop.focusWindow("Quav");
    }

    void endProgram() {
        EXPECT_EQ(program->stopWith(SIGTERM), 0);
        EXPECT_EQ(program->errors(), "");
        retry = nullptr;
    }

    void startTwin(engine::Settings* settings = nullptr) {
        twin.emplace(engine::testing::HeadlessOptions{.frameSize = window.frameSize(),
                                                      .seed = kSeed,
                                                      .settings = settings,
                                                      .graphics = &window.graphics()});
        twin->launchToLobby();
    }

    Sight lookAt(const engine::Node& node) {
        // Short of the edges, where round corners let a moving background show.
        constexpr float kReach = 0.38f;
        const float pixelsPerUnit = kScreen.height / engine::stage().visibleSize().height;
        const auto pixels = [=](float units) { return static_cast<int>(units * pixelsPerUnit); };
        const engine::Rect box = node.worldBox();
        return {node.name(),
                pixels(box.center().x),
                kScreen.height - pixels(box.center().y),
                pixels(box.size.width * kReach),
                pixels(box.size.height * kReach),
                window.capture()};
    }

    // Once the twin's animations have come to rest.
    Sight lookAt(const std::string& name) {
        twin->run(3);
        if (const engine::Node* node = twin->shown(name)) {
            return lookAt(*node);
        }
        throw std::runtime_error("the twin does not show " + name);
    }

    void waitFor(const Sight& sight) {
        const auto limit = Clock::now() + kPatience;
        for (auto nextTry = Clock::now() + kRetryAfter; !sight.isOn(desktop.screen());) {
            if (Clock::now() > limit || !program->isRunning()) {
                desktop.screen().savePng(QUAV_BUILD_FOLDER "/road-program.png");
                sight.picture.savePng(QUAV_BUILD_FOLDER "/road-twin.png");
                throw std::runtime_error(
                    fmt::format("never saw {}; compare road-*.png in the build folder. {}", sight.name,
                                program->errors()));
            }
            if (retry && Clock::now() > nextTry) {
                retry();
                nextTry = Clock::now() + kRetryAfter;
            }
            std::this_thread::sleep_for(kGlance);
        }
        retry = nullptr;
    }

    Sight see(const std::string& name) {
        Sight sight = lookAt(name);
        waitFor(sight);
        return sight;
    }

    void click(const std::string& name) {
        const Sight sight = see(name);
        desktop.click(sight.x, sight.y);
        twin->press(name);
        // A click in the last instant of a fade is lost, as a player's would be.
        retry = [this, sight] {
            if (sight.isOn(desktop.screen())) {
                desktop.click(sight.x, sight.y);
            }
        };
    }

    void enterName() {
        constexpr int kOldLetters = 3;
        click("TextFieldName");
        desktop.pressKey("BackSpace", kOldLetters);
        for (int i = 0; i < kOldLetters; ++i) {
            engine::input().pressKey(engine::Key::Backspace);
        }
        see("TextFieldName");
        desktop.type(kName);
        engine::input().typeText(kName);
        see("TextFieldName");
    }

    // Draws if that comes first, then discards. It does not matter which cards are dealt.
    void makeAMove() {
        const auto* cards = twin->shown<GPVorlControlCardLayer>();
        ASSERT_TRUE(twin->runUntil([cards] { return cards->actionMode() != ActionMode::None; }));
        const Sight deck = lookAt(*cards->descendantByName("ButtonBocBai"));
        if (cards->actionMode() != ActionMode::Throw) {
            twin->press("ButtonBocBai");
        }
        const Sight button = lookAt("ButtonDanh");
        const Sight card = lookAt(*cards->getListHandCardsMainUser().back());
        twin->tap(*cards->getListHandCardsMainUser().back());
        twin->press("ButtonDanh");
        ASSERT_EQ(cards->actionMode(), ActionMode::None);
        twin->run(1);
        const Sight buttonGone = lookAt(*cards->descendantByName("ButtonDanh"));

        retry = [&] { desktop.click(deck.x, deck.y); };
        waitFor(button);

        const auto discard = [&] {
            desktop.click(card.x, card.y);
            desktop.click(button.x, button.y);
        };
        discard();
        retry = discard;
        waitFor(buttonGone);
    }

    engine::testing::TemporaryFolder folder;
    const std::string profile = folder.path() + "/profile";
    VirtualDesktop desktop{kScreen};
    std::optional<Process> program;
    // What a player would try again if nothing happened.
    std::function<void()> retry;

    engine::Window window{{.size = kScreen, .offscreen = true}};
    std::optional<engine::SqliteSettings> savedSettings;
    std::optional<RunningGame> twin;
};

TEST_F(RoadTest, AStrangerPlaysAndFindsEverythingAgain) {
    startProgram();
    startTwin();
    click("ButtonGetGold");
    enterName();
    click("ButtonSave");
    click("ButtonClose");
    click("ButtonSetting");
    click("CheckBoxLanguageEN");
    see("CheckBoxLanguageEN");
    desktop.pressKey("Escape");
    twin->pressKey(engine::Key::Back);
    see("TextBMMoneyUser");
    click("PanelRoom2");
    click("ButtonFlightNow");
    see("TextBet");
    makeAMove();
    endProgram();

    // The second twin starts from a copy of what the program saved.
    twin.reset();
    const std::string copy = folder.path() + "/copy";
    std::filesystem::copy(profile, copy, std::filesystem::copy_options::recursive);
    startTwin(&savedSettings.emplace(copy));
    EXPECT_EQ(twin->textOf("TextBMNameUser"), kName);
    EXPECT_EQ(twin->textOf("ButtonShop"), "Shop");
    EXPECT_FALSE(twin->shown("ButtonGetGold")) << "the first bonus is offered again";
    // The other player may have taken the discard, which costs one bet.
    EXPECT_THAT(SvrUserProfile::getMoney(),
                AnyOf(kFirstBonus, kFirstBonus - UserData::getInstance()->getBet()));

    startProgram();
    for (const char* name : {"TextBMNameUser", "ButtonShop", "TextBMMoneyUser"}) {
        see(name);
    }
    endProgram();
}

}  // namespace
}  // namespace quav::test
