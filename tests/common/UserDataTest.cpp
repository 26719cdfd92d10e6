/*
 * Checks what the user's data keeps over a restart, what it announces, and how remote settings
 * switch features on. Each test works through the shared user() object, with a fake host supplying
 * remote values and a fake clock moved by hand. restart() stands for closing and reopening the
 * game, so whatever is read after it must have been stored before it.
 */
#include "common/Calendar.h"
#include "common/Globals.h"
#include "common/JsonObject.h"
#include "common/NotificationManager.h"
#include "common/UserData.h"
#include "server/profile/SvrUserProfile.h"
#include "support/game/GameTest.h"
#include "support/game/Shortcuts.h"

namespace quav {
namespace {

using test::user;

using UserDataTest = test::GameTest;

TEST_F(UserDataTest, SettingsAndCountersLastButTheProfileDoesNot) {
    EXPECT_TRUE(user().getSoundEffect() && user().getSoundBackground() && user().getVibration());
    EXPECT_EQ(user().getIdPlaceSelected(), 1);
    user().setSoundEffect(false);
    user().setIdTableSelected(4);
    // 5e9 is more than 32 bits can hold (about 4.29e9), so the bet has to be stored in a wider
    // type.
    user().setBet(5e9);
    user().setMoney(100);
    s_winNumber = 3;
    user().saveWinOrLoseNumber();

    restart();
    EXPECT_FALSE(user().getSoundEffect());
    EXPECT_TRUE(user().getVibration());
    EXPECT_EQ(user().getIdPlaceSelected(), 1);
    EXPECT_EQ(user().getIdTableSelected(), 4);
    EXPECT_EQ(user().getBet(), 5e9);
    EXPECT_EQ(user().getMoney(), 0);
    EXPECT_EQ(s_winNumber, 3);
}

TEST_F(UserDataTest, AnnouncesMoneyEvenWhenItIsTheSame) {
    std::vector<double> heard;
    NotificationManager::getInstance()->registerNotificationWithData(
        this, NotificationID::MoneyChanged,
        [&](void*, NotificationID, const Value& money) { heard.push_back(money.asDouble()); });
    user().setMoney(500);
    user().setMoney(500);
    EXPECT_THAT(heard, testing::ElementsAre(500, 500));
}

// The keys "0" to "99" are already read, so adding "7" again changes neither the list nor its
// order. Adding "new" twice makes 101 entries. After the restart the newest 90 are left: "0" to
// "10" are dropped and "11" comes first.
TEST_F(UserDataTest, RemembersTheNewestReadMailsOnceEach) {
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) {
        keys.push_back(std::to_string(i));
    }
    user().setMailRead(keys);
    user().setMailRead({"7"});
    EXPECT_EQ(user().getMailRead(), keys);

    user().setMailRead({"new", "new"});
    restart();
    ASSERT_EQ(user().getMailRead().size(), 90u);
    EXPECT_EQ(user().getMailRead().front(), "11");
    EXPECT_EQ(user().getMailRead().back(), "new");
}

TEST_F(UserDataTest, DecoratesOnlyDuringTheEvent) {
    const auto now = GameUtils::getCurrentTime();
    host.setRemote("function_event_decor_enable", true);
    EXPECT_FALSE(user().isEventDecorEnabled());
    // Start and end are the same second, which shows that both bounds are inclusive. One second
    // later the event is over.
    host.setRemote("function_event_decor_json",
                   JsonObject().add("start_time", now).add("end_time", now).toString());
    EXPECT_TRUE(user().isEventDecorEnabled());
    clock.advance(1);
    EXPECT_FALSE(user().isEventDecorEnabled());
}

// shouldShowDailyNews() is more than a query: once it has answered true, it answers false for the
// rest of the day. The refusals before that do not use up the day's showing, so the order of these
// calls matters.
TEST_F(UserDataTest, NewsIsRationedUntilANewEdition) {
    host.setRemote("function_news_popup_enable", true);
    host.setRemote("function_news_popup_data",
                   R"({"max_show_day": 1, "min_match_count": 2, "version_code": 5})");
    SvrUserProfile::getLogInBonus();
    EXPECT_FALSE(user().shouldShowDailyNews(5)) << "too few matches";
    SvrUserProfile::addMatchCount(CityType::TwoSeats, 2);
    EXPECT_FALSE(user().shouldShowDailyNews(4)) << "too old a version";
    EXPECT_TRUE(user().shouldShowDailyNews(5));
    EXPECT_FALSE(user().shouldShowDailyNews(5)) << "once a day";

    clock.advance(kSecondsPerDay);
    EXPECT_TRUE(user().shouldShowDailyNews(5));
    user().updateNewsShowCounter(5);
    user().resetNewsShowCounter();
    EXPECT_FALSE(user().shouldShowDailyNews(5)) << "its days are used up";

    // A changed edition number makes news whose days were used up show again.
    host.setRemote("function_news_popup_version", 1);
    user().updateNewsFunctionVersion();
    EXPECT_TRUE(user().shouldShowDailyNews(5));
}

TEST_F(UserDataTest, HandsTheHostRemindersInTheCurrentLanguage) {
    // The title is itself JSON text keyed by language, while the message is malformed and comes
    // out empty. Absent fields get defaults, such as 0.0 for period_time.
    user().parseLocalNotificationData(JsonHelper::parseStringToJson(
        R"([{"id": 2, "title": "{\"VIETNAMESE\": \"Quà\"}", "message": "{", "delay_time": 60}])"));
    EXPECT_EQ(s_localNotficationData, R"([{"id":2,"name":"","type":"","title":"Quà","message":"","image":"",)"
                                      R"("delay_time":60.0,"period_time":0.0}])");
    // A null value clears the earlier reminders instead of leaving them in place.
    user().parseLocalNotificationData(JsonValue());
    EXPECT_EQ(s_localNotficationData, "[]");
}

}  // namespace
}  // namespace quav
