#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace quav::test {

/// Puts the process in another time zone for as long as it lives.
class TimeZone {
public:
    /// A POSIX rule, such as "UTC0", which needs no zone files.
    explicit TimeZone(const char* rule) {
        if (const char* previous = std::getenv("TZ")) {
            _previous = previous;
        }
        setenv("TZ", rule, 1);
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    ~TimeZone() {
        _previous ? setenv("TZ", _previous->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _previous;
};

}  // namespace quav::test
