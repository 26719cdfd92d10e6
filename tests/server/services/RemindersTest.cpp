/*
 * Hands reminder templates to the server through a remote setting and reads back the ids and
 * delays that it plans. Templates that do not apply are dropped, the rest are sorted by delay and
 * kept at least the configured 60 seconds apart. The clock starts at noon, so delays counted from
 * the next midnight begin at twelve hours, and the planned delays contain 15 seconds on top of the
 * template's own.
 */
#include "server/ServiceTest.h"

namespace quav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int kUntilMidnight = 12 * kSecondsPerHour;

class Reminders : public test::ServiceTest {
protected:
    // The id and the delay of each reminder planned from these templates.
    std::vector<std::pair<int, double>> plan(const std::string& templates) {
        host.setRemote("function_local_notification",
                       R"({"delay": 60, "notifications": [)" + templates + "]}");
        const JsonDocument answer = ask(MessageSender::requestLocalNotificationData);
        std::vector<std::pair<int, double>> planned;
        for (const JsonValue& reminder : JsonHelper::getArray(answer, "notifications")) {
            planned.emplace_back(JsonHelper::getInt(reminder, "id"), number(reminder, "delay_time"));
        }
        return planned;
    }
};

TEST_F(Reminders, AreFilteredSortedAndSpaced) {
    // Reminder 2 falls at 100 + 15 = 115 seconds after midnight, which its valid_time just
    // includes and that of 3 just misses. Reminder 1 would come at 125, too close behind, and
    // moves to 115 + 60 = 175.
    EXPECT_THAT(plan(R"({"id": 1, "content_type": "daily_bonus", "delay_time": 110},
                        {"id": 2, "content_type": "daily_bonus", "delay_time": 100, "valid_time": [115, 115]},
                        {"id": 3, "content_type": "daily_bonus", "delay_time": 100, "valid_time": [0, 114]},
                        {"id": 4, "content_type": "daily_bonus"},
                        {"id": 5, "content_type": "daily_bonus", "delay_time": 100, "verison": 2},
                        {"id": 6, "content_type": "daily_bonus", "delay_time": 100, "number": 1},
                        {"id": 7, "content_type": "daily_bonus", "delay_time": 1e300},
                        {"id": 8, "content_type": "weekly_bonus", "delay_time": 100})"),
                ElementsAre(Pair(2, kUntilMidnight + 115), Pair(1, kUntilMidnight + 175)));
}

TEST_F(Reminders, TimedRewardsAreAnnouncedOnlyWhileTheyWaitAndBeforeMidnight) {
    const std::string templates =
        R"({"id": 1, "content_type": "hourly_bonus"}, {"id": 2, "content_type": "time_bonus"})";
    // Nothing is waiting yet: both rewards can be taken now, so there is nothing to announce.
    EXPECT_THAT(plan(templates), IsEmpty());

    // The claim starts the wait of the timed bonus; count_down is a point in time, so now is
    // subtracted to get a delay.
    const double wait = number(ask(MessageSender::requestVideoRewardClaim, false), "count_down") - now();
    // With the 15 seconds added, the hourly reminder falls one second before midnight and is kept.
    // One second later it would fall on midnight itself, and it is dropped.
    GameUtils::setDoubleForKeyUserDefault("hourly_next_time", now() + kUntilMidnight - 16);
    EXPECT_THAT(plan(templates), ElementsAre(Pair(2, wait + 15), Pair(1, kUntilMidnight - 1)));
    GameUtils::setDoubleForKeyUserDefault("hourly_next_time", now() + kUntilMidnight - 15);
    EXPECT_THAT(plan(templates), ElementsAre(Pair(2, wait + 15)));
}

TEST_F(Reminders, EachWelcomeBackBonusGetsItsOwn) {
    const std::string templates =
        R"({"id": 100, "content_type": "welcome_back", "number": 3, "type": ["a", "b", "c"], "delay_time": 3600})";
    // The pairs name days 3 and 7, which lie 2 and 6 days after the next midnight. Two pairs give
    // two reminders although the template allows three, with ids counted up from the template's
    // 100.
    host.setRemote("function_welcomeback_data", R"([{"data": [[3, 1], [7, 2]]}])");
    EXPECT_THAT(plan(templates), IsEmpty());
    host.setRemote("function_welcomeback_enable", true);
    EXPECT_THAT(plan(templates), ElementsAre(Pair(100, kUntilMidnight + 3615 + 2 * kSecondsPerDay),
                                             Pair(101, kUntilMidnight + 3615 + 6 * kSecondsPerDay)));
}

}  // namespace
}  // namespace quav
