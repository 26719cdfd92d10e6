#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quav {

/// One planned reminder. Title and message are JSON texts with both languages.
struct LocalNotification {
    int id = -1;
    std::string name;
    std::string type;
    std::string title;
    std::string message;
    std::string image;
    std::int64_t delay_time = 0;   ///< Seconds from now, after spacing.
    std::int64_t period_time = 0;  ///< The epoch second, before spacing.
};

/// What the data file says about one kind of reminder.
struct NotificationTemplate {
    int id = -1;
    std::string name;
    std::vector<std::string> types;  ///< One for each reminder that it may produce.
    std::string title;
    std::string message;
    std::string image;
    double delayTime = 0;           ///< Seconds after midnight, for the reminders that count in days.
    std::vector<double> validTime;  ///< From and to, in seconds after midnight; otherwise the whole day.
};

/// Plans the reminders of rewards that will fall due while the game is in the background.
class SvrLocalNotification {
public:
    using Plan = std::vector<LocalNotification>;

    /// Soonest first.
    static Plan getLocalNotificationData();

    /// Each appends to the plan and says whether its kind of reminder applies.
    static bool getLocalNotificationDailyBonus(Plan& plan, const NotificationTemplate& source);
    static bool getLocalNotificationTimeBonus(Plan& plan, const NotificationTemplate& source);
    static bool getLocalNotificationHourlyBonus(Plan& plan, const NotificationTemplate& source);
    static bool getLocalNotificationWelcomeBack(Plan& plan, const NotificationTemplate& source);
};

}  // namespace quav
