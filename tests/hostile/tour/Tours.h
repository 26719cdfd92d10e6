#pragma once

#include <string_view>

// A tour starts the game on the sample with the given entries (Entry.h) laid over it, and visits what reads
// them. It throws if the game gets stuck or takes money for nothing; the rest is left to the sanitizers.

namespace quav::hostile {

/// Every request to the server, and a match. Quick.
void tourRequests(std::string_view entries);
/// The splash, the lobby, its popups and a match, by touch and drawn now and then.
void tourScreens(std::string_view entries);

}  // namespace quav::hostile
