#include "gallery/Picture.h"
#include "support/game/StagedMatch.h"

namespace gallery {
namespace {

using quav::test::Position;
using quav::test::StagedMatch;

// The user plays last, and holds a card for every other seat's melds and for the one about to be shown.
const Position kLastTurn{.seats = {{"2d 3d 4d 5d 7s 8s 8c Jh Kd", "Qd 9h 8d"},
                                   {"Ac 10s 7d", "Kh Qh 10d 9d", "6s 5s 4s 3s 2s As"},
                                   {"Ad Ah 9s", "Ks Qs 10h 8h", "Jd Jc Js | 5h 4h 3h"},
                                   {"2h 6d 6h", "Kc Qc 10c 9c", "7c 6c 5c 4c 3c 2c"}},
                         .pile = "7h",
                         .firstSlot = 3,
                         .turnsPlayed = 3};

const Picture kLayOffs("lay-offs", everyScreen(), [](Camera& camera) {
    StagedMatch match(camera.engineOptions(), camera.language());
    match.play(kLastTurn);
    match.waitFor("ButtonBocBai");
    match.press("ButtonBocBai");
    match.throwCard("Kd");
    match.waitFor("ButtonHa");
    match.tapCards("5d");
    match.press("ButtonHa");
    match.waitFor("ButtonGuiBai");
    camera.save();
});

}  // namespace
}  // namespace gallery
