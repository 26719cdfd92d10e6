/*
 * Plays the user's last turn on a crowded table and takes a picture at each stage: before the
 * draw, with a card chosen to throw, at the lay-off, after a refused press and at the end. The
 * order follows the game, since each waitFor holds the script until the button for the next step
 * is there.
 */
#include "gallery/Picture.h"
#include "support/game/StagedMatch.h"

namespace gallery {
namespace {

using quav::test::Position;
using quav::test::StagedMatch;

/// The user plays last, after every other seat has shown; the lay-offs make the left seat's row 13 long.
const Position kLastTurn{.seats = {{"2d 3d 4d 7s 8s 9s 10s Jh Kd", "Qd 9h 8d"},
                                   {"", "Kh Qh 10d 9d", "6s 5s 4s 3s 2s As"},
                                   {"Ad Ah 2h", "Ks Qs 10h 8h", "Js Jc Jd | 5h 4h 3h"},
                                   {"5d 6d 6h", "Kc Qc 10c 9c", "7c 6c 5c 4c 3c 2c"}},
                         .pile = "7h",
                         .firstSlot = 3,
                         .turnsPlayed = 3};

const Picture kCardRows("table-crowded", everyScreen(), [](Camera& camera) {
    // The shared position is constant, so a copy receives the hand that it leaves empty for seat
    // 1.
    Position position = kLastTurn;
    position.seats[1].hand = "Ac 8c 7d";
    StagedMatch match(camera.engineOptions(), quav::Language(camera.language()));
    match.play(position);
    match.waitFor("ButtonBocBai");
    camera.save("a");
    // The draw takes the pile's only card, 7h, and makes ten cards of nine. Throwing Kd and
    // showing four spades leaves 2d 3d 4d Jh 7h, from which 7h is tapped below.
    match.press("ButtonBocBai");
    match.waitFor("ButtonDanh");
    match.tapCards("Kd");
    camera.save("b");
    match.press("ButtonDanh");
    match.waitFor("ButtonHa");
    match.tapCards("10s 9s 8s 7s");
    match.press("ButtonHa");
    match.waitFor("ButtonGuiBai");
    camera.save("lay-off");
    match.tapCards("7h");
    match.press("ButtonGuiBai");
    // Taken directly after the press, without running the match on.
    camera.save("refusal");
    match.run(0.6);
    match.press("ButtonGuiBai");
    match.runUntil([&] { return match.layer().actionMode() == quav::ActionMode::Locked; });
    match.run(2.5);
    camera.save("end");
});

}  // namespace
}  // namespace gallery
