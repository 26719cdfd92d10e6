/*
 * Takes reports from the host on whatever thread they come and moves each to the engine thread,
 * where NativeCallBack::defer starts the wait. The key names the kind of report, so two kinds
 * never disturb each other's wait.
 */
#include "bridge/HostCallbacks.h"

#include "bridge/NativeCallBack.h"
#include "engine/base/TaskQueue.h"

namespace quav::HostCallbacks {
namespace {

constexpr float kShortWait = 0.1f;
constexpr float kGameServiceWait = 0.5f;

// The key is captured as a bare pointer and used later on another thread, so it has to be a string
// literal or live as long.
void report(const char* key, float wait, std::function<void(NativeCallBack&)> reaction) {
    engine::runOnEngineThread([key, wait, reaction = std::move(reaction)] {
        NativeCallBack::getInstance()->defer(key, wait, reaction);
    });
}

}  // namespace

void interstitialHide(std::string name, bool closed) {
    report("interstitialHide", kShortWait,
           [name = std::move(name), closed](NativeCallBack& game) { game.interstitialHide(name, closed); });
}

void onPlayGameServiceSignedIn() {
    report("onPlayGameServiceSignedIn", kGameServiceWait, &NativeCallBack::onPlayGameServiceSignedIn);
}

void onPlayGameServiceSignedOut() {
    report("onPlayGameServiceSignedOut", kGameServiceWait, &NativeCallBack::onPlayGameServiceSignedOut);
}

void watchVideoCompleted(int source) {
    // The braces accept any int; a number without an enumerator passes through and is ignored by
    // the switch in NativeCallBack.
    report("watchVideoCompleted", kShortWait,
           [source](NativeCallBack& game) { game.watchVideoCompleted(VideoAdsRequestSourceEnum{source}); });
}

void completedAppReview() {
    report("completedAppReview", kShortWait, &NativeCallBack::completedAppReview);
}

}  // namespace quav::HostCallbacks
