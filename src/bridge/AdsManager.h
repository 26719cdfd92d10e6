#pragma once

#include <string>

#include "bridge/VideoAdsRequestSourceEnum.h"
#include "common/Singleton.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

namespace quav {

/// The moments at which an interstitial may be shown.
namespace AdPlacement {
inline constexpr const char* kEndGame = "endgame";
inline constexpr const char* kExitInGame = "exitingame";
inline constexpr const char* kExitGame = "exitgame";
inline constexpr const char* kFreeGold = "getmoneydefault";
inline constexpr const char* kLoginBonus = "getmoneybonus";
inline constexpr const char* kVideoReward = "getmoneytimebonus";
inline constexpr const char* kHourlyBonus = "";
}  // namespace AdPlacement

/// The game's one way to the host's interstitials and rewarded videos. While s_enableShowAds is off the host
/// is not asked and the queries answer false.
class AdsManager : public Singleton<AdsManager> {
public:
    void initAds();
    void loadAllAds();
    void showBannerAds(const std::string& placement, int position, float x, float y);
    void hideBannerAds(const std::string& placement);

    void fetchRewardedAds();
    /// Tries three times over twelve seconds to get a video, for when the network is down just now.
    void scheduleFetchVideo();
    bool isRewardedAdsAvailable();
    void showRewardedAds(VideoAdsRequestSourceEnum source);

    void loadInterstitialAds();
    void scheduleFetchInterstitial(float elapsed);
    bool canShowInterstitialAds();
    /// Shows an interstitial if `tryShow` and one is ready. With `waitClose` the requester always gets one
    /// NotificationID::InterstitialClosed: before this returns when nothing is shown, and within six seconds
    /// even if the host stays silent.
    void showInterferingAds(bool tryShow, bool waitClose, const std::string& name);
    void callbackInterstitial(const std::string& name, bool closed);
    void setCallbackInterstitial(bool pending, double requestTime, const std::string& name);

private:
    static constexpr double kNoRequest = -1;

    friend Singleton;
    AdsManager();
    ~AdsManager();

    void update(float elapsed);
    bool isRequestOverdue() const;

    engine::Handle<engine::Node> _timers;
    float _prefetchClock = 0;          ///< seconds since an interstitial was last prefetched
    double _requestTime = kNoRequest;  ///< the clock's second
    std::string _pendingName;
    bool _pending = false;  ///< a requester waits to hear that the interstitial has closed
};

}  // namespace quav
