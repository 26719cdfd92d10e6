// How often the daily news is shown. It belongs to UserData, but depends on the server's profile.

#include "bridge/CallToOtherLanguage.h"
#include "bridge/RemoteConfig.h"
#include "common/Calendar.h"
#include "common/JsonHelper.h"
#include "common/UserData.h"
#include "engine/storage/Settings.h"
#include "server/profile/SvrUserProfile.h"

namespace quav {
namespace {

using engine::settings;

constexpr const char* kDaysShownKey = "dailynewsshowdaycount";
constexpr const char* kShownTodayKey = "dailynewsshowcount";
constexpr const char* kEditionKey = "dailynewsversion";

constexpr int kDefaultMatchesFirst = 50;
constexpr int kDefaultDays = 3;
constexpr int kDefaultShowingsPerDay = 1;

// The limits that the current news sets itself.
class NewsLimits {
public:
    // The remote switch, the game's version and the matches played must all agree. A news file
    // without "min_match_count" asks for 50 matches over all places together.
    bool appliesTo(int versionCode) const {
        return RemoteConfig::getBoolean("function_news_popup_enable", false) &&
               versionCode >= JsonHelper::getInt(_news, "version_code", 0) &&
               SvrUserProfile::getTotalMatchCount() >=
                   JsonHelper::getInt(_news, "min_match_count", kDefaultMatchesFirst);
    }
    bool allowsAnotherDay() const {
        // The comparison is strict: with a limit of 3, stored counts of 0 to 2 allow another day
        // and 3 does not.
        return settings().getInt(kDaysShownKey) < JsonHelper::getInt(_news, "max_show_day", kDefaultDays);
    }
    bool allowsAnotherShowing() const {
        return settings().getInt(kShownTodayKey) <
               JsonHelper::getInt(_news, "max_show_per_day", kDefaultShowingsPerDay);
    }

private:
    // Parsed once per object, so the checks made on one object use the same news data. The
    // counters are read from the settings at each check instead.
    JsonDocument _news =
        JsonHelper::parseStringToJson(RemoteConfig::getStringData("function_news_popup_data", "news.json"));
};

void countUp(const char* key) {
    settings().setInt(key, settings().getInt(key) + 1);
}

}  // namespace

bool UserData::shouldShowDailyNews(int versionCode) {
    const NewsLimits limits;
    // Refuses here only when both limits are used up; the limit per day is tested again below for
    // a repeated visit.
    if (!limits.appliesTo(versionCode) || !CallToOtherLanguage::getInstance()->checkInternet() ||
        !(limits.allowsAnotherDay() || limits.allowsAnotherShowing())) {
        return false;
    }
    const double now = GameUtils::now();
    if (GameUtils::dayDiff(now, SvrUserProfile::getLastLogInTime()) > 0) {
        // The first showing since the last log-in day sets the count to 1 instead of adding, which
        // drops the count left from earlier. This depends on being asked before getLogInBonus()
        // records the new time.
        settings().setInt(kShownTodayKey, 1);
        return true;
    }
    if (!limits.allowsAnotherShowing()) {
        return false;
    }
    countUp(kShownTodayKey);
    return true;
}

void UserData::resetNewsShowCounter() {
    // Once the days are used up the count stays as it is, so a count that has reached its limit
    // keeps blocking the news.
    if (NewsLimits().allowsAnotherDay()) {
        settings().setInt(kShownTodayKey, 0);
    }
}

void UserData::updateNewsShowCounter(int versionCode) {
    if (const NewsLimits limits; limits.appliesTo(versionCode) && limits.allowsAnotherDay()) {
        // The only place that uses up a day; shouldShowDailyNews() counts showings alone, so the
        // caller has to invoke both.
        countUp(kDaysShownKey);
    }
}

void UserData::updateNewsFunctionVersion() {
    const int edition = RemoteConfig::getInteger("function_news_popup_version", 0);
    // A higher edition number starts both counters afresh. The same or a lower one changes
    // nothing, so repeated calls are harmless to the counts.
    if (settings().getInt(kEditionKey) < edition) {
        settings().setInt(kShownTodayKey, 0);
        settings().setInt(kDaysShownKey, 0);
        settings().setInt(kEditionKey, edition);
    }
}

}  // namespace quav
