/*
 * Acts on host reports once their wait is over: an ad's end goes to AdsManager, sign-in changes
 * become notifications, and watched videos and reviews become server requests. The waits are
 * timers on a node that this singleton owns.
 */
#include "bridge/NativeCallBack.h"

#include "bridge/AdsManager.h"
#include "channel/MessageSender.h"
#include "common/NotificationManager.h"
#include "engine/scene/Node.h"

namespace quav {
namespace {

// The store does not say what the player gave.
constexpr int kStarsOfStoreReview = 5;

void post(NotificationID id, const Value& payload) {
    NotificationManager::getInstance()->postNotification(id, payload);
}

}  // namespace

// The node is not added to a scene here, so it has to stay active off stage for its timers to run.
NativeCallBack::NativeCallBack() : _timers(engine::create<engine::Node>()) {
    _timers->keepActiveOffStage();
}

void NativeCallBack::defer(const char* key, float delay, std::function<void(NativeCallBack&)> reaction) {
    _timers->scheduleOnce(key, delay, [reaction = std::move(reaction)] { reaction(*getInstance()); });
}

void NativeCallBack::interstitialHide(const std::string& name, bool closed) {
    AdsManager::getInstance()->callbackInterstitial(name, closed);
}

void NativeCallBack::onPlayGameServiceSignedIn() {
    post(NotificationID::GameServiceSignedIn, "signin");
}

void NativeCallBack::onPlayGameServiceSignedOut() {
    post(NotificationID::GameServiceSignedOut, "signout");
}

// A source that is neither of the two sends nothing, so a new enumerator needs its own case here.
void NativeCallBack::watchVideoCompleted(VideoAdsRequestSourceEnum source) {
    switch (source) {
        case VideoAdsRequestSourceEnum::BonusMoney: MessageSender::requestBonusMoneyWatchVideo(); break;
        case VideoAdsRequestSourceEnum::SkipVideoRewardWait: MessageSender::requestVideoRewardSkip(); break;
    }
}

// The rating request goes out before listeners hear of the review.
void NativeCallBack::completedAppReview() {
    MessageSender::requestRatingSubmit(kStarsOfStoreReview);
    post(NotificationID::AppReviewCompleted, Value());
}

}  // namespace quav
