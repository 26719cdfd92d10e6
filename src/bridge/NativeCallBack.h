#pragma once

#include <string>

#include "bridge/VideoAdsRequestSourceEnum.h"

namespace quav {

// Turns what the host reports into requests to the server and notifications. Engine thread only: hosts
// report through bridge/HostCallbacks.h.
class NativeCallBack {
public:
    static NativeCallBack* getInstance();
    static void destroyInstance();

    void interstitialHide(const std::string& name, bool closed);
    void onPlayGameServiceSignedIn();
    void onPlayGameServiceSignedOut();
    void watchVideoCompleted(VideoAdsRequestSourceEnum source);
    void completedAppReview();
};

}  // namespace quav
