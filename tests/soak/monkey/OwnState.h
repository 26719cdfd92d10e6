#pragma once

namespace quav::soak {

class Logbook;
struct Screen;

/// Checks what the screen tells the player of their own state, beyond their money, against what the server
/// holds, read without changing anything: in the lobby the markers of the mail, the shop and the places, the
/// name, the level, the hourly bonus and the ladder's gift; at a table the seat's level, the hourly bonus and
/// the gift. Throws a Fault at the first that differs. `ticksCaughtUp`: the clock has not moved by itself (a
/// jump or a stay in the background) since the count-downs last ticked, so they show the second of their last
/// tick.
void checkOwnState(const Screen& screen, bool ticksCaughtUp, Logbook& log);

}  // namespace quav::soak
