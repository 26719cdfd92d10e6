/*
 * Drives the game by pressing its buttons, while the gauge reports what each stretch cost. The
 * lobby part goes from the splash through the boards and popups; the play part then splits the
 * matches into stays at changing places and tables, with a return to the lobby after each full
 * stay. Both parts let game time run after each opening, so that what is opened gets drawn and
 * measured.
 */
#include "tour/Tour.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "common/SoundManager.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widget.h"
#include "popups/DailyBonusPopup.h"
#include "server/services/SvrShop.h"
#include "ui/base/BoardManager.h"
#include "ui/base/InterfacePopupBoard.h"

namespace quav::tour {
namespace {

using test::TableGame, test::TablePlayer;

constexpr double kLookSeconds = 1;
// Places are numbered from 1, so the last one's value is also their count.
constexpr int kPlaces = static_cast<int>(CityType::Jackpot);
// In matches at one table.
constexpr int kLongestStay = 10;
constexpr int kMatchesPerReport = 50;

}  // namespace

Tour::Tour(int drawEvery)
    : _window({.title = "Quav", .attributes = QuavApplication().graphicsAttributes()}),
      _game({.frameSize = _window.frameSize(),
             .settings = &_settings,
             .http = &_http,
             .graphics = &_window.graphics()}),
      _gauge(engine::create<Gauge>(_window, drawEvery)) {
    // Presumes the window already exists: the game above takes its frame size and graphics from
    // it, which holds because the window is declared first.
    _game.host.stopRecording();
    _game.listen([](MessageID, const JsonDocument&) {});
    engine::stage().overlay().addChild(_gauge);
    Gauge::printHeading();
    // Printed before the launch, as a baseline for the memory figures that follow.
    _gauge->report("empty window");
}

void Tour::seeTheLobby() {
    startSound();
    _game.launch();
    _game.run(kLookSeconds);
    _gauge->report("splash");
    _game.waitForScene(SceneID::Lobby);
    _game.run(3 * kLookSeconds);
    _gauge->report("into the lobby");
    open("ButtonGetGold");
    closePopups();

    for (const char* button :
         {"ButtonSetting", "ButtonShop", "ButtonMail", "ButtonVideoBonusReward", "PanelRoom4"}) {
        open(button);
        closePopups();
    }
    open("PanelInfoUser");
    // Pressed without closing anything first, since the button is reached through the board just
    // opened.
    open("ButtonEdit");
    closePopups();
    _gauge->report("the lobby's boards");
    openEveryPopup();
    _gauge->report("every popup");
}

void Tour::play(int matches) {
    // Fewer matches than places would give 0, which the clamp raises to 1: a new table for each
    // match.
    const int stayLength = std::clamp(matches / kPlaces, 1, kLongestStay);
    // The match number goes up in the body, between sitting down and leaving. With 25 matches and
    // stays of 10, the player sits down before matches 0, 10 and 20, leaves after 10 and 20, and
    // ends still seated.
    for (int match = 0; match < matches;) {
        if (match % stayLength == 0) {
            sitDown(match / stayLength);
        }
        _player.playUntilBreak();
        // The stepped game records its sounds; emptying the list keeps it from growing over a long
        // run and adding to the measured memory.
        _game.audio.effects.clear();
        if (++match % stayLength == 0) {
            leaveTable();
        }
        if (match % kMatchesPerReport == 0 || match == matches) {
            _gauge->report(fmt::format("up to match {}", match));
        }
    }
}

// The stepped game only notes its sounds, so the mixer is given here what it holds in the program.
void Tour::startSound() {
    for (const auto& [event, file] : SoundManager::getInstance()->getMaps()) {
        _mixer.preloadEffect(file);
    }
}

void Tour::open(std::string_view button) {
    _game.press(button);
    _game.run(kLookSeconds);
}

void Tour::closePopups() {
    // Looks again after each step, so a popup that appears when another goes is removed too.
    while (auto* popup = TableGame::shown<InterfacePopupBoard>()) {
        popup->removeFromParent();
        _game.step();
    }
}

void Tour::openEveryPopup() {
    engine::Scene* scene = engine::stage().runningScene();
    for (int id = static_cast<int>(BoardID::LobbyTicketFlight); id <= static_cast<int>(BoardID::ChangeAvatar);
         ++id) {
        // Ids for which no board is made are skipped.
        if (InterfacePopupBoard* popup = BoardManager::getInstance()->createBoard(BoardID{id})) {
            popup->attach(scene);
            _game.run(kLookSeconds);
            closePopups();
        }
    }
    auto* daily = engine::create<DailyBonusPopup>();
    daily->setContent(0, 20'000, 30'000, {});
    daily->show(scene);
    _game.run(2 * kLookSeconds);
    daily->removeFromParent();
}

void Tour::sitDown(int stay) {
    const auto& tables = SvrShop::getTables();
    // Place and table wrap separately: with three tables, stay 4 takes the table at index 1.
    _game.sitDown(CityType{1 + stay % kPlaces}, TableGame::kBet, TableGame::kMoney,
                  tables[stay % tables.size()].id);
    if (stay == 0) {
        for (const char* button : {"ButtonTutorial", "ButtonMoveRight", "ButtonMoveRight", "ButtonClose"}) {
            open(button);
        }
    }
}

void Tour::leaveTable() {
    _game.run(kLookSeconds);
    SceneManager::getInstance()->openScene(SceneID::Lobby);
    _game.waitForScene(SceneID::Lobby);
    _game.run(kLookSeconds);
    closePopups();
}

}  // namespace quav::tour
