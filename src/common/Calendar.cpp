/*
 * Reads the engine's wall clock and does calendar sums in the local time zone. Day questions go
 * through localDay, which numbers local dates, and firstSecondOf, which turns such a number back
 * into a time; neither assumes that a day has 24 hours. Elapsed time, by contrast, is plain
 * subtraction of seconds.
 */
#include "common/Calendar.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <fmt/core.h>

#include "common/Numbers.h"
#include "engine/base/WallClock.h"

namespace quav::GameUtils {
namespace {

// About 3000 years either way, so that a damaged stored time still has a date.
constexpr std::int64_t kTimeLimit = 100'000'000'000;
// tm_year counts from 1900, so 2024 is stored as 124.
constexpr int kTmFirstYear = 1900;

// Drops the fraction, so 12.9 becomes 12, and then limits the range: 5e12 becomes 100'000'000'000.
std::time_t wholeSeconds(double time) {
    return std::clamp(truncateTo<std::int64_t>(time), -kTimeLimit, kTimeLimit);
}

std::tm toLocal(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

// The local date as a count of days since the epoch.
std::int64_t localDay(std::time_t time) {
    // Day of the year added to the day number of 1 January: local 2 January 1970 gives 0 + 1 = 1.
    const std::tm local = toLocal(time);
    const std::chrono::sys_days newYear = std::chrono::year(local.tm_year + kTmFirstYear) / 1 / 1;
    return newYear.time_since_epoch().count() + local.tm_yday;
}

// Searched for, because where the clocks change at midnight 00:00 may not exist or may come twice.
std::int64_t firstSecondOf(std::int64_t day) {
    // One day of margin on either side exceeds any zone's offset from UTC. The search keeps
    // `before` on an earlier local day and `within` on the wanted day or later. At UTC+2, day 1
    // starts with 0 and 172800 and closes in on 79200.
    std::int64_t before = (day - 1) * kSecondsPerDay;
    std::int64_t within = (day + 1) * kSecondsPerDay;
    while (within - before > 1) {
        const std::int64_t middle = before + (within - before) / 2;
        (localDay(middle) < day ? before : within) = middle;
    }
    return within;
}

}  // namespace

std::int64_t getCurrentTime() {
    return getCurrentTimestamp() / 1000;
}

double now() {
    return static_cast<double>(getCurrentTime());
}

std::int64_t getCurrentTimestamp() {
    return engine::wallClock().microsecondsSinceEpoch() / 1000;
}

double secondsUntil(double time) {
    return time - now();
}

double secondsToNextSecond() {
    constexpr std::int64_t kMillisecondsPerSecond = 1000;
    // More than a timer may come early by.
    constexpr double kPastTheSecond = 0.01;
    const std::int64_t intoTheSecond = getCurrentTimestamp() % kMillisecondsPerSecond;
    // At 250 ms into a second this gives 0.75 + 0.01 = 0.76; exactly on a second it gives 1.01,
    // not 0.
    return static_cast<double>(kMillisecondsPerSecond - intoTheSecond) / kMillisecondsPerSecond +
           kPastTheSecond;
}

std::int64_t getLocalTime() {
    // localtime_r also fills in tm_isdst, which lets mktime tell apart the two passes of an hour
    // that comes twice.
    std::tm local = toLocal(getCurrentTime());
    return std::mktime(&local);
}

std::int64_t getLocalTimeFromString(const std::string& text, const std::string& format) {
    std::tm local{};
    // Makes mktime work out whether summer time applies; the 0 left by the initialiser would
    // declare standard time.
    local.tm_isdst = -1;
    return strptime(text.c_str(), format.c_str(), &local) ? std::mktime(&local) : 0;
}

bool isInSameDay(double a, double b) {
    return dayDiff(a, b) == 0;
}

bool isInSameDay(std::int64_t a, std::int64_t b) {
    return isInSameDay(static_cast<double>(a), static_cast<double>(b));
}

double dayDiff(double later, double earlier) {
    // Counts dates, not hours: 00:01 against 23:59 of the evening before gives 1.
    return static_cast<double>(localDay(wholeSeconds(later)) - localDay(wholeSeconds(earlier)));
}

std::int64_t getStartTimeOfDay(double time) {
    return firstSecondOf(localDay(wholeSeconds(time)));
}

std::int64_t getStartTimeOfNextDay(double time) {
    // Adding 86400 seconds instead would miss midnight on days of 23 or 25 hours.
    return firstSecondOf(localDay(wholeSeconds(time)) + 1);
}

// Unlike dayDiff, this takes the earlier time first and keeps the fraction: twelve hours give 0.5.
double DayDiff(double first, double last) {
    return SecondDiff(first, last) / kSecondsPerDay;
}

double HourDiff(double first, double last) {
    return SecondDiff(first, last) / kSecondsPerHour;
}

double MinuteDiff(double first, double last) {
    return SecondDiff(first, last) / kSecondsPerMinute;
}

double SecondDiff(double first, double last) {
    return last - first;
}

std::string getTimeTextFromNumber(double seconds, const std::string& prefix, const std::string& suffix) {
    // A count-down that has run out stays at 00:00:00. 90061 seconds give 25:01:01.
    const std::int64_t whole = std::max<std::int64_t>(wholeSeconds(seconds), 0);
    return fmt::format("{}{:02}:{:02}:{:02}{}", prefix, whole / kSecondsPerHour,
                       whole % kSecondsPerHour / kSecondsPerMinute, whole % kSecondsPerMinute, suffix);
}

}  // namespace quav::GameUtils
