#pragma once

#include <string>

#include "bridge/VideoAdsRequestSourceEnum.h"
#include "common/Singleton.h"

namespace quav {

/// The address of the privacy page that comes with the game; each host knows where it keeps that page.
inline constexpr const char* kPrivacyPageLink = "quav:privacy";

/// The game's calls into the host. A host that lacks a method is no error: the call does nothing and answers
/// false, 0 or "".
class CallToOtherLanguage : public Singleton<CallToOtherLanguage> {
public:
    // The application and the device.
    bool checkStartup();
    bool checkInternet();
    bool hasSafeArea() { return false; }
    int getVersionCode();
    std::string getVersionName();  ///< "0.0.0" when the host does not say
    std::string getMyPackageName();
    bool isPackageInstalled(const std::string& package);
    bool willPlayBackgroundMusic();
    void forceToRegisterAudioFocusListenner();
    void showAlert(const char* text);
    void showAlert(const std::string& text) { showAlert(text.c_str()); }
    void copyToClipboard(const std::string& text);
    void shareDataToMessenger(const std::string& title, const std::string& message);

    // The store and the web.
    void openAppInStore();
    void openAnotherAppInStore(const std::string& package);
    void openAnotherAppInStoreByLink(const std::string& link);
    void openURL(const std::string& link) { openAnotherAppInStoreByLink(link); }
    void showInAppReview(int ratingState, const std::string& conditionName);
    std::string getURLAppStore();
    std::string getURLAppStoreTracking(const std::string& source, const std::string& campaign);

    /// Reminders; `plan` is a JSON array.
    void scheduleLocalNotification(const std::string& plan);
    void cancelAllLocalNotification();
    void cleanAllLocalNotification();

    /// Ads. Screens go through AdsManager.
    void initAds();
    void loadAllAds();
    void fetchRewardedAds();
    bool isRewardedAdsAvailable();
    bool showRewardedAds(VideoAdsRequestSourceEnum source);
    void loadInterstitialAds();
    bool canShowInterstitialAds();
    void showInterstitialAds(bool waitClose, const std::string& placement);

    /// No host offers these.
    void showBannerAds(const std::string& /*placement*/, int /*position*/, float /*x*/, float /*y*/) {}
    void hideBannerAds(const std::string& /*placement*/) {}
    void showAppTrackingTransparency() {}

    /// The games service. The host is not asked while s_enableGameService is off.
    bool havePlayGameService();
    bool isPlayGameServiceSignedIn();
    void signinPlayGameService();
    void signoutPlayGameService();
    void submitLeaderboardMoney(double money);
    void submitLeaderboardLevel(double level);
    void showLeaderBoardBillionaireClub();
    void showLeaderBoardMillionaireClub();
    void showLeaderBoardLevel();
};

}  // namespace quav
