#pragma once

#include "soak/monkey/FickleHost.h"
#include "soak/monkey/Finger.h"
#include "support/game/TableGame.h"
#include "support/game/TablePlayer.h"

namespace quav::soak {

class LeakWatch;

/// One profile's life in the hands of a monkey, from its first splash. It depends on its seed alone.
/// Monkey.cpp has the mischief, MonkeyChecks.cpp what must hold in spite of it.
class Monkey {
public:
    Monkey(unsigned seed, Logbook& log, LeakWatch& leaks);

    /// A gesture, a wait, a mishap or a check. Throws at the first fault.
    void act();
    /// Reaches the lobby by touch alone, and checks it.
    void goHome();

    long touches() const { return _finger.touches() + _player.touches(); }

private:
    Screen look();
    void nextFrame();
    void passTime(double seconds);
    void wait(double seconds);
    void changeMood();
    void playToStay(const Screen& screen);
    /// One gesture of a player who knows the game.
    void play();

    void changeFortune();
    void restart();
    void visitBackground();
    void jumpClock();

    /// Where the game waits for the player, checks what it shows once it has come to rest.
    void checkAtRest();
    /// Once the game has been quiet for a while where it waits for the player, under a popup too, checks
    /// every label of the user's money on stage, and what else tells the user of their own state. It looks
    /// without touching, so the run goes on as without it.
    void checkMoneyLabels();
    void stepTowardsLobby(const Screen& screen);
    void leaveCover(const Screen& screen);
    bool lobbyAnswersTouch(const Screen& screen);

    Logbook& _log;
    LeakWatch& _leaks;
    test::Dice _dice;
    test::TableGame _game;
    FickleHost _host;
    Finger _finger;
    test::TablePlayer _player;

    // The mood.
    double _longestFrame = 0;
    /// At a table with nothing over it, one gesture in so many is random; the others play the match.
    int _oddsOfMischief = 1;

    /// In the foreground.
    double _secondsPassed = 0;
    /// Since the last answer, change of the server's total or hold of the money.
    double _quietSince = 0;
    double _labelsCheckedAt = 0;
    /// When the clock last moved by itself, by a jump or in the background.
    double _clockMovedAt = 0;
    double _lastTotal = 0;
};

}  // namespace quav::soak
