/*
 * Checks for, plays and accounts for rewarded videos, and reports free gold along with the
 * interstitial that follows it. A video takes three steps: checkVideoIsReady() decides or
 * explains, playRewardedVideo() starts it, and recordVideoGold() is left to the caller, since
 * nothing here ties it to the end of the video. The counts of videos are globals that outlast a
 * call.
 */
#include "ui/widgets/Rewards.h"

#include "bridge/AdsManager.h"
#include "bridge/CallToOtherLanguage.h"
#include "bridge/Firebase.h"
#include "bridge/RemoteConfig.h"
#include "common/Globals.h"
#include "common/MoneyText.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace quav {
namespace {

constexpr float kFreeGoldInterstitialDelay = 1;

}  // namespace

std::string rewardText(double amount) {
    return GameUtils::MoneyFormat(amount, "+");
}

void showRewardInterstitial(const std::string& placement) {
    if (RemoteConfig::getBoolean("function_ads_show_get_rewards_enable", true)) {
        AdsManager::getInstance()->showInterferingAds(UserData::getInstance()->isEnableInterferingAds(),
                                                      false, placement);
    }
}

bool checkVideoIsReady(TextId offlineAlert) {
    AdsManager* ads = AdsManager::getInstance();
    if (ads->isRewardedAdsAvailable()) {
        return true;
    }
    // Asking for a video does not help this call, which returns false either way; the next click
    // may find one.
    if (CallToOtherLanguage* host = CallToOtherLanguage::getInstance(); host->checkInternet()) {
        ads->fetchRewardedAds();
        Firebase::logOpenWatchVideo("not available");
        host->showAlert(text(TextId::NoVideo));
    } else {
        Firebase::logOpenWatchVideo("no internet");
        host->showAlert(text(offlineAlert));
    }
    return false;
}

void playRewardedVideo(VideoAdsRequestSourceEnum source) {
    Firebase::logOpenWatchVideo("available");
    AdsManager::getInstance()->showRewardedAds(source);
}

void watchVideoForGold() {
    if (checkVideoIsReady(TextId::NoInternet)) {
        playRewardedVideo(VideoAdsRequestSourceEnum::BonusMoney);
    }
}

void recordVideoGold(const std::string& where, double gained) {
    Firebase::logGetMoneyWatchVideo(where, ++s_watchVideoCount, static_cast<float>(gained));
    // The total goes up before it is saved and reported, so that both include this video.
    s_totalWatchVideoCount = saturatingAdd(s_totalWatchVideoCount, 1);
    UserData::getInstance()->saveWatchVideoNumber();
    Firebase::logTotalWatchVideoNumber(s_totalWatchVideoCount);
}

void recordFreeGold(engine::Node* scene, const std::string& where, double gained) {
    // The wait is an action of the scene, which ties the advertisement to it; the report below
    // does not wait.
    scene->run(
        engine::after(kFreeGoldInterstitialDelay, [] { showRewardInterstitial(AdPlacement::kFreeGold); }));
    Firebase::logGetMoneyDefault(where, static_cast<float>(gained));
}

}  // namespace quav
