/*
 * Checks day arithmetic in local time, and the text of a countdown. A test::TimeZone must be in
 * place before at() is called, since the same local text means another moment in another zone.
 */
#include <gtest/gtest.h>

#include "common/Calendar.h"
#include "support/game/TimeZone.h"

namespace quav {
namespace {

using namespace GameUtils;

double at(const char* localTime) {
    return static_cast<double>(getLocalTimeFromString(localTime, "%Y-%m-%d %H:%M:%S"));
}

TEST(Calendar, CountsLocalMidnights) {
    // In this notation the sign is reversed: ICT-7 is seven hours ahead of UTC.
    const test::TimeZone hanoi("ICT-7");
    EXPECT_EQ(dayDiff(at("2025-01-01 00:00:00"), at("2024-12-31 23:59:59")), 1) << "the end of a leap year";
    EXPECT_EQ(dayDiff(at("2025-03-01 23:59:59"), at("2025-03-01 00:00:00")), 0);
    // The span contains 29 February 2024, hence 366 days, negative because the first time is the
    // earlier one.
    EXPECT_EQ(dayDiff(at("2023-06-01 12:00:00"), at("2024-06-01 12:00:00")), -366);
    EXPECT_FALSE(isInSameDay(at("2023-06-01 12:00:00"), at("2025-06-01 12:00:00")));
    EXPECT_GT(dayDiff(1e300, -1e300), 0);
}

TEST(Calendar, DaysStartAtTrueMidnightWhenTheClocksChange) {
    const struct {
        const char* zone;
        const char* dayStart;
        int hours;
    } days[] = {
        {"ICT-7", "2025-06-15 00:00:00", 24},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2025-03-30 00:00:00", 23},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "2025-10-26 00:00:00", 25},
        {"CST5CDT,M3.2.0/0,M11.1.0/1", "2025-03-09 01:00:00", 23},  // This day has no 00:00.
    };
    for (const auto& day : days) {
        SCOPED_TRACE(day.dayStart);
        const test::TimeZone zone(day.zone);
        const double start = at(day.dayStart);
        // A day may last 23 or 25 hours, so adding 24 hours to its start would miss the next
        // midnight.
        const double end = start + day.hours * kSecondsPerHour;
        for (const double time : {start, end - 1}) {
            EXPECT_EQ(getStartTimeOfDay(time), start);
            EXPECT_EQ(getStartTimeOfNextDay(time), end);
        }
    }
}

TEST(Calendar, CountDownText) {
    EXPECT_EQ(getTimeTextFromNumber(3725), "01:02:05");
    EXPECT_EQ(getTimeTextFromNumber(59.9, "[", "]"), "[00:00:59]");
    // Hours do not wrap into days: 90000 seconds are 25 times 3600.
    EXPECT_EQ(getTimeTextFromNumber(90000), "25:00:00");
}

}  // namespace
}  // namespace quav
