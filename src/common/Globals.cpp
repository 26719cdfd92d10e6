/*
 * Defines the shared variables and their starting values, which resetGlobals assigns again. The
 * two lists must agree: a variable added above needs its line in the reset as well, or its value
 * leaks from one game into the next.
 */
#include "common/Globals.h"

namespace quav {
namespace {

constexpr const char* kUnknownVersion = "0.0.0";
constexpr const char* kNoNotifications = "[]";
constexpr int kFirstInterstitialGap = 2;

}  // namespace

std::string s_versionName = kUnknownVersion;
int s_versionCode = 0;
std::string s_localNotficationData = kNoNotifications;
float s_resolution_ratio = 1;
int s_showInterstitial = kFirstInterstitialGap;
int s_countShowInterstitial = 0;
bool s_enableShowAds = true;
bool s_enableGameService = true;
bool s_enableSafeArea = false;
int s_watchVideoCount = 0;
int s_totalWatchVideoCount = 0;
int s_startMatchCount = 0;
int s_winNumber = 0;
int s_loseNumber = 0;
BetTable s_betRange;
JackpotRequire s_jackpotRequire;
std::vector<MoneyRangeDefine> s_moneyRangeName;

void resetGlobals() {
    s_versionName = kUnknownVersion;
    s_localNotficationData = kNoNotifications;
    s_resolution_ratio = 1;
    s_showInterstitial = kFirstInterstitialGap;
    s_enableShowAds = s_enableGameService = true;
    s_enableSafeArea = false;
    s_versionCode = s_countShowInterstitial = s_startMatchCount = 0;
    s_watchVideoCount = s_totalWatchVideoCount = 0;
    s_winNumber = s_loseNumber = 0;
    s_betRange.clear();
    // Brings back the struct's own defaults, such as enable true and consecutive 2, not zeros.
    s_jackpotRequire = {};
    s_moneyRangeName.clear();
}

}  // namespace quav
