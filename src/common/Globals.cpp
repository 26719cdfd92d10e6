#include "common/Globals.h"

namespace quav {
namespace {

constexpr int kFirstPlace = 1;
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
    s_jackpotRequire = {};
    s_moneyRangeName.clear();
}

const MoneyTiers& tiersFor(const BetTable& table, int rule, int place) {
    static const MoneyTiers kNone;
    const auto places = table.find(rule);
    if (places == table.end()) {
        return kNone;
    }
    const auto tiers = places->second.find(places->second.contains(place) ? place : kFirstPlace);
    return tiers == places->second.end() ? kNone : tiers->second;
}

std::vector<double> amountsFor(const BetTable& table, int rule, int place, double money) {
    const MoneyTiers& tiers = tiersFor(table, rule, place);
    const auto above = tiers.upper_bound(money);
    return above == tiers.begin() ? std::vector<double>() : std::prev(above)->second;
}

}  // namespace quav
