/*
 * Turns the notification templates of the remote configuration into a list of reminders with
 * concrete delays. Each template is read, filtered by version and count, and handed to the planner
 * for its content type, which works out when the reward falls due. The planners share one helper
 * that adds the grace period, checks the time window and appends to the plan. Sorting and spacing
 * come last, since they need the whole list.
 */
#include "server/services/SvrLocalNotification.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "bridge/RemoteConfig.h"
#include "common/Calendar.h"
#include "common/Globals.h"
#include "common/JsonHelper.h"
#include "common/Numbers.h"
#include "server/profile/SvrLevel.h"
#include "server/services/SvrHourlyBonus.h"
#include "server/services/SvrTimeBonus.h"
#include "server/services/SvrWelcomeBackBonus.h"
#include "server/services/VideoLadder.h"

namespace quav {
namespace {

using GameUtils::now;

using Plan = SvrLocalNotification::Plan;

// A reminder comes this many seconds after its reward, so that the reward is surely there.
constexpr double kGrace = 15;
// Bounds the delay to a hundred years, which also keeps the later casts to 64-bit integers within
// range.
constexpr double kLongestDelay = 100.0 * 365 * kSecondsPerDay;

double nextMidnight() {
    return static_cast<double>(GameUtils::getStartTimeOfNextDay(now()));
}

bool isAtValidTime(double fire, const std::vector<double>& window) {
    const double timeOfDay = fire - static_cast<double>(GameUtils::getStartTimeOfDay(fire));
    // Both ends are included: with [28800, 72000], 20:00:00 passes and 20:00:01 does not. The
    // first value must not exceed the second, or no time fits. A list without exactly two values
    // sets no limit.
    return window.size() != 2 || (window[0] <= timeOfDay && timeOfDay <= window[1]);
}

// Plans the template's nth reminder for a reward that falls due then.
bool remind(Plan& plan, const NotificationTemplate& source, double due, std::size_t nth = 0) {
    // For a reward due at 1000 with the clock at 900, this fires at 1015, a delay of 115 seconds.
    // A delay under one second is dropped.
    const double fire = std::trunc(due + kGrace);
    const double delay = fire - now();
    if (delay < 1 || delay > kLongestDelay || !isAtValidTime(fire, source.validTime)) {
        return false;
    }
    // Several reminders from one template get consecutive ids, so template ids must lie far enough
    // apart not to collide.
    plan.push_back({.id = saturatingAdd(source.id, static_cast<int>(nth)),
                    .name = source.name,
                    .type = nth < source.types.size() ? source.types[nth] : "",
                    .title = source.title,
                    .message = source.message,
                    .image = source.image,
                    .delay_time = static_cast<std::int64_t>(delay),
                    .period_time = static_cast<std::int64_t>(fire)});
    return true;
}

bool remindIfLaterToday(Plan& plan, const NotificationTemplate& source, double due) {
    // The grace period counts too: a reward due at 23:59:50 would be announced at 00:00:05 and is
    // therefore left out.
    return now() < due && due + kGrace < nextMidnight() && remind(plan, source, due);
}

bool fitsThisVersion(const JsonValue& entry) {
    // Applies to the whole file as well as to each entry; without the member "verison" the
    // required version is 1.
    return entry.IsObject() && JsonHelper::getInt(entry, "verison", 1) <= s_versionCode;
}

NotificationTemplate readTemplate(const JsonValue& entry) {
    std::vector<std::string> types;
    for (const JsonValue& type : JsonHelper::getArray(entry, "type")) {
        // A type that is not a string still takes its place as an empty one, because later steps
        // rely on both the count and the position of the types.
        types.emplace_back(type.IsString() ? type.GetString() : "");
    }
    return {.id = JsonHelper::getInt(entry, "id", -1),
            .name = JsonHelper::getString(entry, "name"),
            .types = types,
            .title = JsonHelper::convertValueToString(JsonHelper::getValue(entry, "title")),
            .message = JsonHelper::convertValueToString(JsonHelper::getValue(entry, "message")),
            .image = JsonHelper::getString(entry, "image"),
            .delayTime = JsonHelper::getDouble(entry, "delay_time"),
            .validTime = JsonHelper::getDoubles(entry, "valid_time")};
}

void planTemplate(Plan& plan, const JsonValue& entry) {
    static const std::map<std::string, bool (*)(Plan&, const NotificationTemplate&)> planners{
        {"daily_bonus", SvrLocalNotification::getLocalNotificationDailyBonus},
        {"time_bonus", SvrLocalNotification::getLocalNotificationTimeBonus},
        {"hourly_bonus", SvrLocalNotification::getLocalNotificationHourlyBonus},
        {"welcome_back", SvrLocalNotification::getLocalNotificationWelcomeBack},
    };
    const NotificationTemplate source = readTemplate(entry);
    const auto planner = planners.find(JsonHelper::getString(entry, "content_type"));
    // The entry's "number" must match its count of types, and its "content_type" must be a known
    // key; otherwise the entry is skipped and the others go on.
    if (fitsThisVersion(entry) && std::ssize(source.types) == JsonHelper::getInt(entry, "number") &&
        planner != planners.end()) {
        planner->second(plan, source);
    }
}

void sortAndSpace(Plan& plan, int leastGap) {
    std::ranges::stable_sort(plan, {}, &LocalNotification::delay_time);
    for (std::size_t i = 1; i < plan.size(); ++i) {
        // Each delay is measured from its already shifted predecessor: with a gap of 60, delays of
        // 100, 110 and 115 become 100, 160 and 220. period_time keeps its earlier value.
        plan[i].delay_time = std::max(plan[i].delay_time, plan[i - 1].delay_time + leastGap);
    }
}

}  // namespace

Plan SvrLocalNotification::getLocalNotificationData() {
    const JsonDocument data = JsonHelper::parseStringToJson(
        RemoteConfig::getStringData("function_local_notification", "list_notifications.json"));
    Plan plan;
    if (fitsThisVersion(data)) {
        for (const JsonValue& entry : JsonHelper::getArray(data, "notifications")) {
            planTemplate(plan, entry);
        }
        sortAndSpace(plan, JsonHelper::getInt(data, "delay", 1));
    }
    return plan;
}

bool SvrLocalNotification::getLocalNotificationDailyBonus(Plan& plan, const NotificationTemplate& source) {
    // Aims at tomorrow: a delay of 28800 gives 8:00:15 on a day without a clock change. A template
    // whose delay is not positive plans nothing.
    return source.delayTime > 0 && remind(plan, source, nextMidnight() + source.delayTime);
}

bool SvrLocalNotification::getLocalNotificationTimeBonus(Plan& plan, const NotificationTemplate& source) {
    std::string ladder;
    std::string progressText;
    // The ladder and the progress come back through the two strings; an empty ladder or a disabled
    // progress means no reminder.
    SvrTimeBonus::getVideoRewardData(ladder, progressText, true);
    const auto progress = VideoLadderProgress::parse(progressText);
    return !ladder.empty() && progress.enable &&
           remindIfLaterToday(plan, source, std::trunc(progress.availableAt));
}

bool SvrLocalNotification::getLocalNotificationHourlyBonus(Plan& plan, const NotificationTemplate& source) {
    // A bonus that can already be claimed has its due time in the past and gets no reminder.
    return remindIfLaterToday(plan, source, SvrHourlyBonus::getCurrentHourlyBonusCountDown());
}

bool SvrLocalNotification::getLocalNotificationWelcomeBack(Plan& plan, const NotificationTemplate& source) {
    const auto bonuses = SvrWelcomeBackBonus::getWelcomeBackBonus(SvrLevel::getLevel());
    if (!SvrWelcomeBackBonus::isWelcomeBackEnable() || bonuses.empty()) {
        return false;
    }
    // The nth type belongs to the nth bonus, and whichever list is longer has its surplus ignored.
    for (std::size_t i = 0; i < std::min(source.types.size(), bonuses.size()); ++i) {
        // The next midnight already begins day 1 of the absence, so a bonus for 3 days counts 2
        // more days from there.
        const double daysAfterTomorrow = bonuses[i].days - 1.0;
        remind(plan, source, nextMidnight() + daysAfterTomorrow * kSecondsPerDay + source.delayTime, i);
    }
    // True says that the kind applies, even if remind() turned down each of the times.
    return true;
}

}  // namespace quav
