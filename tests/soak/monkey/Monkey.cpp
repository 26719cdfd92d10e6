/*
 * Drives one simulated game with seeded random acts: each call of act draws one mishap, pause,
 * check or gesture, then checks the money labels and looks for missing assets. Time in the
 * foreground goes through passTime, which moves the monkey's own count of seconds and the host
 * together, whether nextFrame or the table player ran the frames. A server answer restarts the
 * quiet period that the label checks wait for.
 */
#include "soak/monkey/Monkey.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "channel/MessageSender.h"
#include "common/Calendar.h"
#include "engine/input/Input.h"
#include "soak/monkey/Logbook.h"
#include "soak/monkey/Screen.h"

namespace quav::soak {
namespace {

using test::TablePlayer;

constexpr double kFrame = engine::testing::HeadlessEngine::kFrame;
constexpr std::array kLongestFrames{kFrame, 0.05, 0.1, 0.25, 0.25};
// With 1, each act that gets as far as a clear table is a random gesture.
constexpr std::array kOddsOfMischief{1, 3, 20, 200};
constexpr std::array kScreens{engine::Size{1280, 720}, engine::Size{1024, 768}, engine::Size{1600, 720}};
// From broke to richer than any label has room for.
constexpr std::array kBalances{0.0, 1000.0, 1100.0, 8e4, 3e6, 2e7, 7e8, 9e12};
constexpr float kLongestPause = 3;
constexpr int kActsInBreak = 3;

constexpr float kHour = 3600;
constexpr float kDay = 24 * kHour;
constexpr std::array kLongestJumps{10.0f, kHour, kDay, 20 * kDay, 800 * kDay};
// The clock wanders about the day it started from, some years at most.
constexpr double kFurthestFromStart = 3000 * kDay;

// One act in so many.
constexpr int kOddsOfRestart = 3000;
constexpr int kOddsOfNewFortune = 600;
constexpr int kOddsOfGoingHome = 500;
constexpr int kOddsOfNewMood = 300;
constexpr int kOddsOfNewRemoteValue = 300;
constexpr int kOddsOfClockJump = 200;
constexpr int kOddsOfCheck = 60;
constexpr int kOddsOfPause = 15;
// One frame in so many, and so also with the finger down.
constexpr int kOddsOfBackground = 1500;

}  // namespace

// The dice must come before the game, since the frame size is drawn from them. The listener is in
// place before the launch, so that the first answers are logged too.
Monkey::Monkey(unsigned seed, Logbook& log, LeakWatch& leaks)
    : _log(log),
      _leaks(leaks),
      _dice(seed),
      _game({.frameSize = _dice.pick(kScreens), .seed = seed}),
      _host(_game.host, log, seed + 1),
      _finger(log, seed + 2, [this] { nextFrame(); }),
      _player(_game, TablePlayer::Style::Erratic, seed + 3) {
    _game.listen([this](MessageID id, const JsonDocument& message) {
        _quietSince = _secondsPassed;
        _log.noteMessage(id, message);
    });
    changeMood();
    _host.prepareLaunch();
    _game.launch();
}

void Monkey::act() {
    if (engine::Engine::current().isQuitRequested()) {
        _log.count("mishap: exit chosen");
        // The draws form a chain, so an act further down comes up only if all those before it
        // fail, and slightly less often than its own odds say.
        restart();
    } else if (_dice.oneIn(kOddsOfRestart)) {
        _log.count("mishap: window closed");
        restart();
    } else if (_dice.oneIn(kOddsOfGoingHome)) {
        goHome();
    } else if (_dice.oneIn(kOddsOfNewMood)) {
        changeMood();
    } else if (_dice.oneIn(kOddsOfNewRemoteValue)) {
        _log.count("mishap: remote value changed");
        _host.redrawOneRemoteValue();
    } else if (_dice.oneIn(kOddsOfNewFortune)) {
        changeFortune();
    } else if (_dice.oneIn(kOddsOfClockJump)) {
        jumpClock();
    } else if (_dice.oneIn(kOddsOfCheck)) {
        checkAtRest();
    } else if (_dice.oneIn(kOddsOfPause)) {
        wait(_dice.between(0, kLongestPause));
    } else if (const Screen screen = look();
               screen.scene == "table" && screen.isClear() && !_dice.oneIn(_oddsOfMischief)) {
        playToStay(screen);
    } else {
        _finger.gesture(screen);
    }
    checkMoneyLabels();

    if (const std::vector<std::string> missing = _game.takeMissingAssets(); !missing.empty()) {
        throw Fault("missing or broken asset: " + missing.front());
    }
    _game.audio.effects.clear();
    _game.audio.tracks.clear();
}

Screen Monkey::look() {
    Screen screen = Screen::look();
    _log.noteScreen(screen);
    return screen;
}

void Monkey::changeMood() {
    _longestFrame = _dice.pick(kLongestFrames);
    _player.setLongestFrame(_longestFrame);
    _oddsOfMischief = _dice.pick(kOddsOfMischief);
}

// Left to chance, nearly every stay would end with its first match, and the break would go untried.
void Monkey::playToStay(const Screen& screen) {
    // In a break without this button, one act in three plays; of the rest a third check, so 2/9 of
    // all, and 4/9 are random gestures.
    if (const Target* stay = screen.find("ButtonOpenState")) {
        _finger.tap(*stay);
    } else if (!TablePlayer::isInBreak() || _dice.oneIn(kActsInBreak)) {
        play();
    } else if (_dice.oneIn(kActsInBreak)) {
        checkAtRest();
    } else {
        _finger.gesture(screen);
    }
}

void Monkey::play() {
    // The player steps the game itself, so the time it took is read off as a difference: 12.0 s
    // before and 12.4 s after passes 0.4 s.
    const double before = _player.secondsPlayed();
    _player.act();
    passTime(_player.secondsPlayed() - before);
}

void Monkey::nextFrame() {
    if (_dice.oneIn(kOddsOfBackground)) {
        visitBackground();
    }
    // A longest frame of 0.25 gives lengths between kFrame and 0.25; one of kFrame gives a
    // constant rate.
    const double seconds = kFrame + (_longestFrame - kFrame) * _dice.between(0, 1);
    _game.step(seconds);
    passTime(seconds);
}

void Monkey::passTime(double seconds) {
    _secondsPassed += seconds;
    _host.advance(seconds);
}

void Monkey::wait(double seconds) {
    // Whole frames only, so the wait may run over by part of a frame.
    for (const double end = _secondsPassed + seconds; _secondsPassed < end;) {
        nextFrame();
    }
}

// So that both the free gold and the dearest tables are met.
void Monkey::changeFortune() {
    if (look().scene == "lobby") {
        _log.count("mishap: another fortune");
        test::TableGame::setBalance(_dice.pick(kBalances));
        // Asks for the user's data again, so that the client can pick up the balance set behind
        // its back.
        MessageSender::requestUserData();
    }
}

void Monkey::restart() {
    if (_dice.oneIn(2)) {
        jumpClock();
    }
    _host.prepareLaunch();
    _game.relaunch();
}

void Monkey::visitBackground() {
    _log.count("mishap: background");
    _clockMovedAt = _secondsPassed;
    if (_dice.oneIn(2)) {
        engine::input().cancelTouch();
    }
    _game.application()->enterBackground();
    // A quarter of the visits last up to a day, the rest up to three seconds; none of it enters
    // _secondsPassed.
    const double away = _dice.between(0, _dice.oneIn(4) ? kDay : kLongestPause);
    _host.advance(away);
    _game.step(away);
    _game.application()->enterForeground();
}

void Monkey::jumpClock() {
    const float longest = _dice.pick(kLongestJumps);
    double jump = _dice.between(-longest, longest);
    const double fromStart =
        static_cast<double>(GameUtils::getCurrentTime() - engine::testing::SteppedClock::kStart);
    // Past 3000 days from the start in either direction, the drawn jump is replaced by one
    // straight back: at +3100 days it becomes -3100 days and counts as set back.
    if (std::abs(fromStart) > kFurthestFromStart) {
        jump = -fromStart;
    }
    _log.count(jump < 0 ? "mishap: clock set back" : "mishap: clock set forward");
    _clockMovedAt = _secondsPassed;
    _log.remark(fmt::format("by {:.0f} s", jump));
    _game.clock.advance(jump);
}

}  // namespace quav::soak
