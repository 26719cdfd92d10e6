/*
 * Keeps the number of watched videos and the time of the last change in one JSON text in the user
 * defaults, and turns that number into money. Reads go through storedRecord(), which first writes
 * an empty record if there is none; writes replace both members through store(). No timer starts a
 * new day: it takes a call that checks the date, so the plain getters can still report an earlier
 * day's count.
 */
#include "server/services/SvrVideoAds.h"

#include <algorithm>

#include "common/Calendar.h"
#include "common/JsonHelper.h"
#include "common/JsonObject.h"
#include "common/Numbers.h"
#include "common/SettingsCodec.h"

namespace quav {
namespace {

constexpr const char* kRecordKey = "list_watched_videos";
constexpr const char* kTimeMember = "last_update";
constexpr const char* kCountMember = "watch_count";
constexpr int kDailyLimit = 9999;
constexpr double kFirstBonus = 50'000;
constexpr double kBonusPerVideo = 5'000;
constexpr double kGreatestBonus = 150'000;

void store(std::int64_t time, int count) {
    GameUtils::setStringForKeyUserDefault(
        kRecordKey, JsonObject().add(kTimeMember, time).add(kCountMember, count).toString());
}

JsonDocument storedRecord() {
    if (GameUtils::getStringForKeyUserDefault(kRecordKey).empty()) {
        SvrVideoAds::initWatchVideos();
    }
    return JsonHelper::parseStringToJson(GameUtils::getStringForKeyUserDefault(kRecordKey));
}

// For the day's nth video.
double bonusFor(int nth) {
    if (nth <= 0) {
        return 0;
    }
    // The second video gives 50,000 + 2 * 5,000 = 60,000; from the twentieth on the amount stays
    // at 150,000.
    return nth == 1 ? kFirstBonus : std::min(kFirstBonus + nth * kBonusPerVideo, kGreatestBonus);
}

}  // namespace

void SvrVideoAds::initWatchVideos() {
    // Time 0 means that no day has begun; resetWatchVideoBonus() tests for it.
    store(0, 0);
}

int SvrVideoAds::getWatchedVideoCount() {
    return JsonHelper::getInt(storedRecord(), kCountMember);
}

bool SvrVideoAds::isReachVideoWatchPerDay() {
    return getWatchedVideoCount() >= kDailyLimit;
}

void SvrVideoAds::updateWatchVideoCount() {
    // Has to come before the count is read, or a day's first video would be added to an earlier
    // day's count.
    resetWatchVideoBonus();
    store(GameUtils::getCurrentTime(), saturatingAdd(getWatchedVideoCount(), 1));
}

void SvrVideoAds::revewWatchVideoCount() {
    store(GameUtils::getCurrentTime(), 0);
}

void SvrVideoAds::resetWatchVideoBonus() {
    const double last = JsonHelper::getDouble(storedRecord(), kTimeMember);
    if (last == 0 || !GameUtils::isInSameDay(last, GameUtils::now())) {
        revewWatchVideoCount();
    }
}

double SvrVideoAds::getWatchVideoBonus() {
    return bonusFor(getWatchedVideoCount());
}

double SvrVideoAds::getNextWatchVideoBonus() {
    resetWatchVideoBonus();
    return isReachVideoWatchPerDay() ? 0 : bonusFor(getWatchedVideoCount() + 1);
}

}  // namespace quav
