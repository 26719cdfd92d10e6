#pragma once

#include <cstdint>
#include <string>

// The clock and the local calendar. Times are seconds since the epoch; fractions are dropped.

namespace quav {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

namespace GameUtils {

std::int64_t getCurrentTime();
/// The same whole seconds, in the type of stored and sent times.
double now();
/// In milliseconds.
std::int64_t getCurrentTimestamp();
/// Negative once that time has passed.
double secondsUntil(double time);
/// Until just past the clock's next whole second. A 1 s timer that starts then reads each second of `now`
/// once, though each of its calls may come up to nearly a second late.
double secondsToNextSecond();
/// The current time, taken to the local calendar and back.
std::int64_t getLocalTime();
/// Reads a local time by a strptime format; 0 when the text does not fit it.
std::int64_t getLocalTimeFromString(const std::string& text, const std::string& format);

bool isInSameDay(double a, double b);
bool isInSameDay(std::int64_t a, std::int64_t b);
/// The number of local midnights between the two; negative when `later` is the earlier day.
double dayDiff(double later, double earlier);
std::int64_t getStartTimeOfDay(double time);
std::int64_t getStartTimeOfNextDay(double time);

/// Elapsed time, with its fraction.
double DayDiff(double first, double last);
double HourDiff(double first, double last);
double MinuteDiff(double first, double last);
double SecondDiff(double first, double last);

/// A count-down such as "01:02:05". Hours do not wrap at 24.
std::string getTimeTextFromNumber(double seconds, const std::string& prefix = {},
                                  const std::string& suffix = {});

}  // namespace GameUtils
}  // namespace quav
