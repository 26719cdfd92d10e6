#pragma once

#include <string>

/// What a host reports back to the game, from any thread. Each report reaches NativeCallBack on the engine
/// thread after a short wait. Reports of one kind that arrive during that wait restart it and are dropped,
/// so a burst has one effect, with the first one's arguments.
namespace quav::HostCallbacks {

void interstitialHide(std::string name, bool closed);
void onPlayGameServiceSignedIn();
void onPlayGameServiceSignedOut();
void watchVideoCompleted(int source);
void completedAppReview();

}  // namespace quav::HostCallbacks
