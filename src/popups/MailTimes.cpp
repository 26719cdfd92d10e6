/*
 * Words a mail's sending time as an age and its end as a calendar date.
 */
#include "popups/MailTimes.h"

#include <ctime>

#include "common/Calendar.h"
#include "common/Numbers.h"
#include "common/Text.h"

namespace quav {
namespace {

struct TimeUnit {
    int seconds;
    TextId one;
    TextId several;
};

// Largest unit first, as mailAgeText stops at the first that fits: 7500 seconds hold no day but
// two hours, and the remaining 300 seconds are dropped.
constexpr TimeUnit kUnits[] = {{kSecondsPerDay, TextId::Day, TextId::Days},
                               {kSecondsPerHour, TextId::Hour, TextId::Hours},
                               {kSecondsPerMinute, TextId::Minute, TextId::Minutes},
                               {1, TextId::Second, TextId::Seconds}};

constexpr int kCalendarBaseYear = 1900;

std::string twoDigits(std::int64_t number) {
    return fmt::format("{:02}", number);
}

}  // namespace

std::string mailAgeText(double sentAt) {
    const auto age = truncateTo<std::int64_t>(-GameUtils::secondsUntil(sentAt));
    if (sentAt <= 0 || age < 0) {
        return {};
    }
    for (const TimeUnit& unit : kUnits) {
        if (const std::int64_t count = age / unit.seconds; count > 0) {
            return text(TextId::TimeAgo, count, text(count == 1 ? unit.one : unit.several));
        }
    }
    // Reached only at age 0, since the unit of one second catches the rest.
    return text(TextId::TimeAgo, 0, "");
}

std::string mailExpiryText(double endsAt) {
    const auto time = truncateTo<std::time_t>(endsAt);
    std::tm date{};
    if (endsAt <= 0 || !localtime_r(&time, &date)) {
        return {};
    }
    // tm_year counts from 1900 and tm_mon from 0, so 130 and 0 give 2030 and 01. The sum is 64
    // bits wide, so a huge year cannot overflow.
    const std::int64_t year = std::int64_t{date.tm_year} + kCalendarBaseYear;
    return text(TextId::MailExpires,
                text(TextId::Date, twoDigits(year), twoDigits(date.tm_mon + 1), twoDigits(date.tm_mday)));
}

}  // namespace quav
