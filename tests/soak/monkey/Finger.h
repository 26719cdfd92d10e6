#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "support/game/Dice.h"

namespace quav::soak {

class Logbook;
struct Screen;
struct Target;

/// Random gestures, most of them aimed at something that takes touches, and rather at what has been touched
/// least.
class Finger {
public:
    /// `nextFrame` lets the game run between the parts of a gesture.
    Finger(Logbook& log, unsigned seed, std::function<void()> nextFrame);

    void gesture(const Screen& screen);
    void tap(const Target& target);
    void tapAnywhere();

    /// How often it has come down.
    long touches() const { return _touches; }

private:
    engine::Vec2 aim(const Screen& screen);
    engine::Vec2 anywhere();
    void press(engine::Vec2 point);
    void tapAt(engine::Vec2 point);
    void tapTwice(engine::Vec2 first, engine::Vec2 second);
    void drag(engine::Vec2 from);
    void type();
    void passFrames(int count);

    Logbook& _log;
    test::Dice _dice;
    std::function<void()> _nextFrame;
    /// By the name of the target.
    std::map<std::string, int> _timesAimedAt;
    long _touches = 0;
};

}  // namespace quav::soak
