/*
 * Chooses a kind of gesture by lot, aims it with the targets of the screen it was given and sends
 * the events to the engine's input. Between the events it calls _nextFrame, so the game may react,
 * and the targets may change, while a gesture is under way. A touch that comes down through press
 * is ended by the same gesture.
 */
#include "soak/monkey/Finger.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "soak/monkey/Logbook.h"
#include "soak/monkey/Screen.h"

namespace quav::soak {
namespace {

using engine::input, engine::Key, engine::Vec2;

constexpr int kMostFramesInDoubleTap = 6;
constexpr int kMostMovesInDrag = 8;
constexpr float kMostNotches = 5;
constexpr std::array kTyped{"a", "Lan",       " ",           "Nguyễn Thị Đào", "e\u0302\u0301",
                            "🂡", "{0}%s\"\\", "WWWWWWWWWWWW"};

}  // namespace

Finger::Finger(Logbook& log, unsigned seed, std::function<void()> nextFrame)
    : _log(log), _dice(seed), _nextFrame(std::move(nextFrame)) {}

void Finger::gesture(const Screen& screen) {
    // The chances are tried in turn, each on what the earlier ones left. Without a text receiver
    // that makes about 5% back keys, 1.9% wheel turns, 11.6% drags, 16.3% double taps and 65.2%
    // single taps.
    if (input().textReceiver() && !_dice.oneIn(3)) {
        type();
    } else if (_dice.oneIn(20)) {
        _log.count("finger: back key");
        input().pressKey(Key::Back);
    } else if (_dice.oneIn(50)) {
        _log.count("finger: wheel");
        input().turnWheel({aim(screen), _dice.between(-kMostNotches, kMostNotches)});
    } else if (_dice.oneIn(8)) {
        drag(aim(screen));
    } else if (_dice.oneIn(5)) {
        const Vec2 first = aim(screen);
        // Both points are settled before the first tap, so the second may hit whatever the first
        // one has brought up there.
        tapTwice(first, _dice.oneIn(3) ? aim(screen) : first);
    } else {
        _log.count("finger: tap");
        tapAt(aim(screen));
    }
    passFrames(_dice.below(3));
}

void Finger::tap(const Target& target) {
    _log.remark("at " + target.name);
    tapAt(target.box.center());
    // tapAt may pass no frame at all, so this one makes sure that the game runs after the tap.
    _nextFrame();
}

void Finger::tapAnywhere() {
    tapAt(anywhere());
    _nextFrame();
}

Vec2 Finger::aim(const Screen& screen) {
    if (screen.targets.empty() || _dice.oneIn(10)) {
        return anywhere();
    }
    const Target one = _dice.pick(screen.targets);
    const Target other = _dice.pick(screen.targets);
    // Of two random targets the one aimed at less often wins, and the first on a tie: with counts
    // of 5 and 2 the second is taken. A name not seen before enters the map with 0, which favours
    // new targets.
    const Target& target = _timesAimedAt[one.name] <= _timesAimedAt[other.name] ? one : other;
    ++_timesAimedAt[target.name];
    _log.remark("at " + target.name);
    return target.box.origin +
           Vec2{_dice.between(0, target.box.size.width), _dice.between(0, target.box.size.height)};
}

Vec2 Finger::anywhere() {
    const engine::Size size = engine::stage().visibleSize();
    return {_dice.between(0, size.width), _dice.between(0, size.height)};
}

void Finger::press(Vec2 point) {
    ++_touches;
    input().touchDown(point);
}

// A slow machine gets several events within one frame.
void Finger::tapAt(Vec2 point) {
    press(point);
    passFrames(_dice.below(3));
    input().touchUp(point);
}

void Finger::tapTwice(Vec2 first, Vec2 second) {
    _log.count("finger: double tap");
    tapAt(first);
    passFrames(_dice.oneIn(3) ? 0 : _dice.below(kMostFramesInDoubleTap));
    tapAt(second);
}

void Finger::drag(Vec2 from) {
    _log.count("finger: drag");
    const Vec2 to = anywhere();
    // At least one move, so the division below is never by zero. With 4 moves the finger passes
    // 1/4, 1/2 and 3/4 of the way and ends exactly on `to`.
    const int moves = 1 + _dice.below(kMostMovesInDrag);
    press(from);
    for (int move = 1; move <= moves; ++move) {
        _nextFrame();
        input().touchMove(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
    }
    if (_dice.oneIn(10)) {
        _log.count("finger: back key in a drag");
        // The finger is still down here, so the game gets the key in the middle of a touch.
        input().pressKey(Key::Back);
        passFrames(_dice.below(kMostMovesInDrag));
    }
    if (_dice.oneIn(10)) {
        input().cancelTouch();
    } else {
        // One release in five jumps back to the start, although the last move was to `to`.
        input().touchUp(_dice.oneIn(5) ? from : to);
    }
}

void Finger::type() {
    _log.count("finger: typing");
    if (_dice.oneIn(2)) {
        input().typeText(_dice.pick(kTyped));
    } else {
        input().pressKey(_dice.oneIn(4) ? Key::Enter : Key::Backspace);
    }
}

void Finger::passFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        _nextFrame();
    }
}

}  // namespace quav::soak
