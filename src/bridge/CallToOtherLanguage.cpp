/*
 * Forwards the game's calls to the host platform, addressed by a class and a method name.
 * Questions go through askHost and return its answer, while commands go through tellHost and
 * return nothing. The game service calls pass through two helpers that hold them back while
 * s_enableGameService is off. The names are plain strings that the compiler cannot check, so they
 * and the order of the arguments must agree with the host's side.
 */
#include "bridge/CallToOtherLanguage.h"

#include "bridge/HostMethod.h"
#include "common/Globals.h"

namespace quav {
namespace {

using HostClass::kActivity, HostClass::kAds, HostClass::kGameService, HostClass::kStore;

// While the service is switched off the host is not asked and the answer is false, which a caller
// cannot tell from a real no.
bool askGameService(const char* method) {
    return s_enableGameService && askHost<bool>(kGameService, method);
}

// While the service is switched off the command is dropped without a word to the caller.
void tellGameService(const char* method, std::vector<HostValue> arguments = {}) {
    if (s_enableGameService) {
        tellHost(kGameService, method, std::move(arguments));
    }
}

}  // namespace

bool CallToOtherLanguage::checkStartup() {
    return askHost<bool>(kActivity, "checkStartup");
}

bool CallToOtherLanguage::checkInternet() {
    return askHost<bool>(kActivity, "checkInternet");
}

int CallToOtherLanguage::getVersionCode() {
    return askHost<int>(kActivity, "getVersionCode");
}

std::string CallToOtherLanguage::getVersionName() {
    // The empty braces mean no arguments and are needed to reach the parameter behind them.
    return askHost<std::string>(kActivity, "getVersionName", {}, "0.0.0");
}

std::string CallToOtherLanguage::getMyPackageName() {
    return askHost<std::string>(kActivity, "getMyPackageName");
}

bool CallToOtherLanguage::isPackageInstalled(const std::string& package) {
    return askHost<bool>(kActivity, "isPackageInstalled", {package});
}

bool CallToOtherLanguage::willPlayBackgroundMusic() {
    return askHost<bool>(kActivity, "willPlayBackgroundMusic");
}

void CallToOtherLanguage::forceToRegisterAudioFocusListenner() {
    // The spelling with a double n is part of the name sent to the host, so correcting it on this
    // side alone would break the call.
    tellHost(kActivity, "forceToRegisterAudioFocusListenner");
}

void CallToOtherLanguage::showAlert(const char* text) {
    tellHost(kActivity, "showAlert", {text});
}

void CallToOtherLanguage::copyToClipboard(const std::string& text) {
    tellHost(kActivity, "copyToClipboard", {text});
}

void CallToOtherLanguage::shareDataToMessenger(const std::string& title, const std::string& message) {
    tellHost(kActivity, "shareDataToMessenger", {title, message});
}

void CallToOtherLanguage::openAppInStore() {
    tellHost(kActivity, "openAppInStore");
}

void CallToOtherLanguage::openAnotherAppInStore(const std::string& package) {
    tellHost(kActivity, "openAnotherAppInStore", {package});
}

void CallToOtherLanguage::openAnotherAppInStoreByLink(const std::string& link) {
    tellHost(kActivity, "openAnotherAppInStoreByLink", {link});
}

void CallToOtherLanguage::showInAppReview(int ratingState, const std::string& conditionName) {
    tellHost(kStore, "showInAppReview", {ratingState, conditionName});
}

std::string CallToOtherLanguage::getURLAppStore() {
    return askHost<std::string>(kActivity, "getURLAppStore");
}

std::string CallToOtherLanguage::getURLAppStoreTracking(const std::string& source,
                                                        const std::string& campaign) {
    return askHost<std::string>(kActivity, "getURLAppStoreTracking", {source, campaign});
}

// QuavApplication sends the plan when the game goes to the background and calls
// cancelAllLocalNotification when it returns.
void CallToOtherLanguage::scheduleLocalNotification(const std::string& plan) {
    tellHost(kActivity, "scheduleLocalNotification", {plan});
}

void CallToOtherLanguage::cancelAllLocalNotification() {
    tellHost(kActivity, "cancelAllLocalNotification");
}

void CallToOtherLanguage::cleanAllLocalNotification() {
    tellHost(kActivity, "cleanAllLocalNotification");
}

// Addressed to the activity, unlike the other ad calls here, which go to kAds. The switch
// s_enableShowAds is not looked at in this class; AdsManager::initAds checks it before calling.
void CallToOtherLanguage::initAds() {
    tellHost(kActivity, "initAds");
}

void CallToOtherLanguage::loadAllAds() {
    // This name has no underscore after "call", while the other kAds methods do.
    tellHost(kAds, "callLoadAllAds");
}

void CallToOtherLanguage::fetchRewardedAds() {
    tellHost(kAds, "call_FetchRewardedAds");
}

bool CallToOtherLanguage::isRewardedAdsAvailable() {
    return askHost<bool>(kAds, "call_IsRewardedAdsAvailable");
}

bool CallToOtherLanguage::showRewardedAds(VideoAdsRequestSourceEnum source) {
    // The source crosses as its number, so reordering VideoAdsRequestSourceEnum would change what
    // the host is told.
    return askHost<bool>(kAds, "call_ShowRewardedAds", {static_cast<int>(source)});
}

void CallToOtherLanguage::loadInterstitialAds() {
    tellHost(kAds, "call_LoadInterstitialAds");
}

bool CallToOtherLanguage::canShowInterstitialAds() {
    return askHost<bool>(kAds, "call_CanShowInterstitialAds");
}

// AdsManager passes the name of its request as the placement, and its callbackInterstitial accepts
// only an answer that carries the same name.
void CallToOtherLanguage::showInterstitialAds(bool waitClose, const std::string& placement) {
    tellHost(kAds, "call_ShowInterstitialAds", {waitClose, placement});
}

bool CallToOtherLanguage::havePlayGameService() {
    return askGameService("havePlayGameService");
}

bool CallToOtherLanguage::isPlayGameServiceSignedIn() {
    // The host's name for this is shorter than the method's own.
    return askGameService("isSignedIn");
}

void CallToOtherLanguage::signinPlayGameService() {
    tellGameService("signinPlayGameService");
}

void CallToOtherLanguage::signoutPlayGameService() {
    tellGameService("signoutPlayGameService");
}

void CallToOtherLanguage::submitLeaderboardMoney(double money) {
    // The host's names write LeaderBoard with a capital B, unlike this method and the next.
    tellGameService("submitLeaderBoardMoney", {money});
}

void CallToOtherLanguage::submitLeaderboardLevel(double level) {
    tellGameService("submitLeaderBoardLevel", {level});
}

void CallToOtherLanguage::showLeaderBoardBillionaireClub() {
    tellGameService("showLeaderBoardBillionaireClub");
}

void CallToOtherLanguage::showLeaderBoardMillionaireClub() {
    tellGameService("showLeaderBoardMillionaireClub");
}

// Like the two club boards above, this has its own host method instead of an argument that picks
// the board.
void CallToOtherLanguage::showLeaderBoardLevel() {
    tellGameService("showLeaderBoardLevel");
}

}  // namespace quav
