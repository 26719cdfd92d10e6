#pragma once

#include <functional>
#include <string>

#include "bridge/VideoAdsRequestSourceEnum.h"
#include "common/Singleton.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

namespace quav {

/// Turns what the host reports into requests to the server and notifications. Engine thread only: hosts
/// report through bridge/HostCallbacks.h.
class NativeCallBack : public Singleton<NativeCallBack> {
public:
    void interstitialHide(const std::string& name, bool closed);
    void onPlayGameServiceSignedIn();
    void onPlayGameServiceSignedOut();
    void watchVideoCompleted(VideoAdsRequestSourceEnum source);
    void completedAppReview();

    /// Runs the reaction after the delay. One that already waits under the key waits anew, and stays.
    void defer(const char* key, float delay, std::function<void(NativeCallBack&)> reaction);

private:
    friend Singleton;
    NativeCallBack();

    engine::Handle<engine::Node> _timers;
};

}  // namespace quav
