/*
 * Passes the game's ad requests to the host and keeps track of one interstitial at a time. A
 * request is recorded by showInterferingAds and ends in callbackInterstitial, which tells a
 * waiting requester through a notification. That happens at once when nothing can be shown, or
 * later when the host reports back or the timer finds the request overdue. The same timer drives
 * the prefetching.
 */
#include "bridge/AdsManager.h"

#include <cmath>

#include "bridge/AdsLoading.h"
#include "bridge/CallToOtherLanguage.h"
#include "common/Calendar.h"
#include "common/Globals.h"
#include "common/NotificationManager.h"
#include "engine/scene/Node.h"

namespace quav {
namespace {

using GameUtils::now;

constexpr float kUpdateSeconds = 1;
constexpr float kPrefetchSeconds = 30;
constexpr float kOverlaySeconds = 1;
// Looked at once a second and only exceeded past 4, so a silent host is given up some four to five
// seconds after the request.
constexpr double kCloseWaitSeconds = 4;
// Tries at 2, 7 and 12 seconds.
constexpr engine::TimerPlan kFetchVideoPlan{.delay = 2, .interval = 5, .times = 3};

constexpr const char* kUpdateTimer = "update";
constexpr const char* kFetchVideoTimer = "schedule_fetch_video";

CallToOtherLanguage& host() {
    return *CallToOtherLanguage::getInstance();
}

}  // namespace

AdsManager::AdsManager() : _timers(engine::create<engine::Node>()) {
    // The node is never put into a scene, so its timers would otherwise have no stage to keep them
    // running.
    _timers->keepActiveOffStage();
    _timers->scheduleEvery(kUpdateTimer, kUpdateSeconds, [this] { update(kUpdateSeconds); });
}

// The node may outlive this by the rest of the frame.
AdsManager::~AdsManager() {
    _timers->unschedule(kUpdateTimer);
    _timers->unschedule(kFetchVideoTimer);
}

void AdsManager::update(float elapsed) {
    if (!s_enableShowAds) {
        return;
    }
    scheduleFetchInterstitial(elapsed);
    if (isRequestOverdue()) {
        // Although false is passed, the report says closed, because callbackInterstitial also
        // counts an overdue request as closed.
        callbackInterstitial(_pendingName, false);
    }
}

void AdsManager::initAds() {
    if (s_enableShowAds) {
        host().initAds();
    }
}

void AdsManager::loadAllAds() {
    if (s_enableShowAds) {
        host().loadAllAds();
    }
}

void AdsManager::showBannerAds(const std::string& placement, int position, float x, float y) {
    host().showBannerAds(placement, position, x, y);
}

void AdsManager::hideBannerAds(const std::string& placement) {
    host().hideBannerAds(placement);
}

void AdsManager::fetchRewardedAds() {
    if (s_enableShowAds) {
        host().fetchRewardedAds();
    }
}

void AdsManager::scheduleFetchVideo() {
    _timers->schedule(kFetchVideoTimer, kFetchVideoPlan, [this] {
        // Asked anew at each try, so once a video is there the remaining tries do nothing.
        if (s_enableShowAds && !isRewardedAdsAvailable() && host().checkInternet()) {
            fetchRewardedAds();
        }
    });
}

bool AdsManager::isRewardedAdsAvailable() {
    return s_enableShowAds && host().isRewardedAdsAvailable();
}

void AdsManager::showRewardedAds(VideoAdsRequestSourceEnum source) {
    if (s_enableShowAds) {
        // The source is captured by value, as the callback may run after this method has returned.
        GameUtils::showAdsLoading(nullptr, kOverlaySeconds, [source] { host().showRewardedAds(source); });
    }
}

void AdsManager::loadInterstitialAds() {
    if (s_enableShowAds) {
        host().loadInterstitialAds();
    }
}

void AdsManager::scheduleFetchInterstitial(float elapsed) {
    _prefetchClock += elapsed;
    // With steps of one second the 31st update is the first to pass 30. The clock restarts even
    // when the network is down, so the next try comes a full round later.
    if (_prefetchClock > kPrefetchSeconds) {
        _prefetchClock = 0;
        if (s_enableShowAds && host().checkInternet()) {
            loadInterstitialAds();
        }
    }
}

bool AdsManager::canShowInterstitialAds() {
    return s_enableShowAds && host().canShowInterstitialAds();
}

void AdsManager::showInterferingAds(bool tryShow, bool waitClose, const std::string& name) {
    if (!_pendingName.empty()) {
        callbackInterstitial(_pendingName, false);
    }
    // Recorded before anything is shown, because callbackInterstitial ignores an answer that does
    // not match the stored request.
    setCallbackInterstitial(waitClose, now(), name);
    if (tryShow && canShowInterstitialAds()) {
        GameUtils::showAdsLoading(nullptr, kOverlaySeconds,
                                  [waitClose, name] { host().showInterstitialAds(waitClose, name); });
    } else {
        // Answers at once, but posts only if waitClose was set, since otherwise nothing is
        // pending.
        callbackInterstitial(name, true);
    }
}

void AdsManager::callbackInterstitial(const std::string& name, bool closed) {
    // Drops late, repeated and misnamed answers, so a request is reported at most once.
    if (!_pending || name != _pendingName || _requestTime <= kNoRequest) {
        return;
    }
    // Built before the reset, as isRequestOverdue reads the stored request and `name` may refer to
    // _pendingName itself, which the reset empties.
    const Value report = ValueMap{{"name_function", name}, {"closed", closed || isRequestOverdue()}};
    // Cleared first, so that an observer may make a request of its own without hearing of this one again.
    setCallbackInterstitial(false, kNoRequest, {});
    NotificationManager::getInstance()->postNotification(NotificationID::InterstitialClosed, report);
}

void AdsManager::setCallbackInterstitial(bool pending, double requestTime, const std::string& name) {
    _pending = pending;
    _requestTime = requestTime;
    _pendingName = name;
}

bool AdsManager::isRequestOverdue() const {
    // Either way: a clock that was set back must not leave the table waiting for hours.
    return _pending && std::abs(now() - _requestTime) > kCloseWaitSeconds;
}

}  // namespace quav
