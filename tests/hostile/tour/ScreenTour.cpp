/*
 * Launches the game and walks its screens by taps and the back key. After the splash it clears the
 * popups, opens the news and the doors of the lobby, goes to the background and back, and tries to
 * sit down at a table. The tap helper ends in settle, which runs some frames and draws the stage,
 * so drawing meets the planted data too. A tap may lead out of the lobby, so the visits check the
 * scene first.
 */
#include "engine/render/Canvas.h"
#include "engine/scene/Stage.h"
#include "hostile/tour/HostileGame.h"
#include "hostile/tour/Tours.h"
#include "popups/NewsPopup.h"
#include "soak/Soak.h"
#include "support/game/TablePlayer.h"
#include "ui/base/InterfacePopupBoard.h"

namespace quav::hostile {
namespace {

using engine::Node, engine::Widget;
using soak::require;

// Long frames lose no callback, and make the tour many times quicker.
constexpr double kFrameSeconds = 0.5;
// At half a second a frame, 1.5 seconds of game time.
constexpr int kFramesToSettle = 3;
// Leaves the splash 20 seconds of game time to reach the lobby.
constexpr int kFramesOfSplash = 40;
constexpr int kPokesPerVisit = 4;
constexpr int kMostStackedPopups = 30;
// The match takes longer than all the rest.
constexpr int kMatchOdds = 3;

// Tapped in this order; the mail comes first and once more at the end, after the other doors.
constexpr const char* kDoors[] = {
    "ButtonMail",        "ButtonGameCenter", "ButtonShop",    "ButtonVideoBonusReward", "ButtonFreeGold",
    "ButtonHourlyBonus", "PanelInfoUser",    "ButtonSetting", "ButtonPromoteGame1",     "ButtonMail"};
constexpr const char* kPlaces[] = {"PanelRoom2", "PanelRoom4", "PanelRoomJackpot"};

InterfacePopupBoard* topPopup() {
    return HostileGame::shown<InterfacePopupBoard>();
}

bool isIn(SceneID id) {
    return SceneManager::getInstance()->getCurrentSceneID() == id;
}

// Goes through the node and all below it, depth first. ButtonClose is left out, so a poke lands on
// something else, but its children are still searched.
void collectTouchable(Node& node, std::vector<Widget*>& widgets) {
    if (auto* widget = dynamic_cast<Widget*>(&node);
        widget && widget->name() != "ButtonClose" && widget->acceptsTouchAt(widget->worldBox().center())) {
        widgets.push_back(widget);
    }
    for (Node* child : node.children()) {
        collectTouchable(*child, widgets);
    }
}

class ScreenTour {
public:
    explicit ScreenTour(std::string_view entries) : _game(entries) {}

    void run() {
        _game.launch();
        for (int frame = 0; !isIn(SceneID::Lobby); ++frame) {
            require(frame < kFramesOfSplash, "the lobby does not open");
            _game.step(kFrameSeconds);
        }
        settle();
        settle();
        leavePopups();
        showNews();
        for (const char* door : kDoors) {
            visit(door);
        }
        _game.application()->enterBackground();
        _game.application()->enterForeground();
        sitDown();
        if (isIn(SceneID::Gameplay) && _game.dice.oneIn(kMatchOdds)) {
            playMatch();
        }
    }

private:
    void settle() {
        for (int frame = 0; frame < kFramesToSettle; ++frame) {
            _game.step(kFrameSeconds);
        }
        // Nobody looks at the canvas; it is there so that the drawing code runs.
        engine::Canvas canvas;
        canvas.begin(engine::stage().visibleSize());
        engine::stage().render(canvas);
    }

    // Null means that the node is not on the screen; the tap is then skipped, without a failure
    // and without frames.
    void tap(const Node* node) {
        if (node) {
            _game.tap(*node);
            settle();
        }
    }

    // Needs an open popup, as topPopup() is dereferenced. A popup with nothing to touch is left as
    // it is.
    void pokePopup() {
        std::vector<Widget*> widgets;
        collectTouchable(*topPopup(), widgets);
        tap(widgets.empty() ? nullptr : _game.dice.pick(widgets));
    }

    // Some ignore the back key, and want an answer.
    void leavePopups() {
        for (int tries = 0; isIn(SceneID::Lobby) && topPopup(); ++tries) {
            require(tries < kMostStackedPopups, "a popup cannot be left");
            const engine::Handle<InterfacePopupBoard> popup = topPopup();
            _game.pressKey(engine::Key::Back);
            settle();
            // Poked if the back key left the same popup on top. If another has come up, the next
            // round tries the back key on that one first.
            if (topPopup() == popup.get()) {
                pokePopup();
            }
        }
    }

    // The lobby would show it only on another occasion than this start.
    void showNews() {
        if (isIn(SceneID::Lobby)) {
            NewsPopup::showNewsPopup(engine::stage().runningScene(), false);
            settle();
            explorePopups();
        }
    }

    void explorePopups() {
        // Stops early when a poke has closed the last popup.
        for (int poke = 0; poke < kPokesPerVisit && topPopup(); ++poke) {
            pokePopup();
        }
        leavePopups();
    }

    // A mail may lead to a table, which ends the visits.
    void visit(const char* door) {
        if (isIn(SceneID::Lobby)) {
            tap(HostileGame::shown(door));
            explorePopups();
        }
    }

    // The data may hide the place or refuse the seat, so nothing is required here; run checks the
    // scene afterwards.
    void sitDown() {
        tap(HostileGame::shown(_game.dice.pick(kPlaces)));
        tap(HostileGame::shown("ButtonFlightNow"));
        settle();
    }

    void playMatch() {
        test::TablePlayer player(_game, test::TablePlayer::Style::Careful);
        player.setLongestFrame(kFrameSeconds);
        // Ends when the table is left or a break begins. The bet button is then tapped if it is
        // shown.
        player.playUntil([] { return !isIn(SceneID::Gameplay) || test::TablePlayer::isInBreak(); });
        tap(HostileGame::shown("ButtonChooseBet"));
    }

    HostileGame _game;
};

}  // namespace

void tourScreens(std::string_view entries) {
    ScreenTour(entries).run();
}

}  // namespace quav::hostile
