/*
 * Claims the free money a player gets by logging in, waiting or watching videos, and compares the
 * answers with what reaches the balance. The tests move a clock of their own, since most rules
 * here depend on the day or on the time since the last claim. An answer often announces the next
 * amount, and the following claim must keep that promise. What was claimed is remembered between
 * requests, so the order of steps within a test matters.
 */
#include <functional>

#include <fmt/format.h>

#include "server/ServiceTest.h"
#include "server/services/SvrWelcomeBackBonus.h"

namespace quav {
namespace {

using test::money;

using testing::ElementsAre;

class Bonuses : public test::ServiceTest {
protected:
    // The kind, the amount and the next amount.
    std::vector<double> logInAfter(int days) {
        // The days pass before the request, so 0 asks again on the day already reached.
        passDays(days);
        const double before = money();
        const JsonDocument answer = ask(MessageSender::requestLogInBonus);
        EXPECT_EQ(number(answer, "money"), before + number(answer, "bonus_money"));
        return {number(answer, "result"), number(answer, "bonus_money"), number(answer, "next_bonus_money")};
    }

    template <class Request>
    double gainFrom(Request request) {
        // The gain is read from the balance and not from the answer, so a bonus that is only
        // announced counts as 0.
        const double before = money();
        ask(request);
        return money() - before;
    }
};

TEST_F(Bonuses, TheDailyLadderClimbsToSevenAndFallsAfterAGap) {
    // Starting on 28 December, the eight days that follow cross the turn of the year.
    clock.set(GameUtils::getLocalTimeFromString("2024-12-28", "%Y-%m-%d"));
    EXPECT_THAT(logInAfter(0), ElementsAre(3, 100'000, 0));
    EXPECT_THAT(logInAfter(0), ElementsAre(0, 0, 0));
    for (int day = 1; day <= 8; ++day) {
        // The restart makes each step rely on what was saved.
        restart();
        EXPECT_THAT(logInAfter(1),
                    ElementsAre(1, std::min(day, 7) * 100'000, std::min(day + 1, 7) * 100'000));
    }
    // Two days on, one day was missed and the ladder starts over. A clock set back by five days
    // earns nothing.
    EXPECT_THAT(logInAfter(2), ElementsAre(1, 100'000, 200'000));
    EXPECT_THAT(logInAfter(-5), ElementsAre(0, 0, 0));
}

TEST_F(Bonuses, WelcomeBackGoesByLevelAndDaysAndBeatsTheDailyBonus) {
    host.setRemote("function_welcomeback_data",
                   R"([{"lv": 1, "data": [[1, 9], [], [3, 500], "x", [7, 5000000000], [30]]},
                       {"lv": 10, "data": [[3, 800]]}])");
    EXPECT_EQ(SvrWelcomeBackBonus::getWelcomeBackBonus(1, 3).money, 0) << "switched off";
    host.setRemote("function_welcomeback_enable", true);
    // Level 9 uses the entry for 1. Two days earn nothing although there is a row for one day, and
    // 6 days fall back on the row for 3. At 30 days the row without an amount gives 0 instead of
    // the sum for 7.
    const struct {
        int level;
        double days, money;
    } cases[] = {{0, 5, 0}, {1, 2, 0}, {9, 6, 500}, {9, 7, 5e9}, {9, 30, 0}, {10, 30, 800}};
    for (const auto& [level, days, expected] : cases) {
        EXPECT_EQ(SvrWelcomeBackBonus::getWelcomeBackBonus(level, days).money, expected)
            << level << ", " << days;
    }

    EXPECT_THAT(logInAfter(0), ElementsAre(3, 100'000, 0));
    EXPECT_THAT(logInAfter(5), ElementsAre(2, 500, 0));
    // A day later the daily ladder is back, at its first step.
    EXPECT_THAT(logInAfter(1), ElementsAre(1, 100'000, 200'000));
}

TEST_F(Bonuses, LoggingInBrokeBringsTheOffer) {
    logInAfter(0);
    // The second login of the day pays no bonus, but a balance below 1000 adds the offer as a
    // third answer.
    setBalance(999);
    MessageSender::requestLogInBonus();
    step();
    const auto answers = takeAnswers();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].id, MessageID::HourlyBonusAnswer);
    EXPECT_EQ(json(answers[1].message), R"({"message_id":29,"result":0,"money":999.0,"bonus_money":0,)"
                                        R"("next_bonus_money":0,"welcome_back_day":0})");
    EXPECT_EQ(
        json(answers[2].message),
        R"({"message_id":24,"result":1,"savior_list":[{"savior_status":1,"free_money":10000,"savior_type":0},)"
        R"({"savior_status":1,"free_money":50000.0,"savior_type":1,"video_reward_enable":true,)"
        R"("video_reward_available_at":1749988800.0}]})");

    // At 1000 the popup no longer appears, yet the offer already made can still be claimed.
    setBalance(1000);
    EXPECT_TRUE(ask(MessageSender::requestShowGoldBonusPopup).IsNull());
    EXPECT_EQ(gainFrom(MessageSender::requestGoldBonus), 10'000);
}

TEST_F(Bonuses, TheHourlyBonusGrowsThroughTheDayAndRestartsAfterMidnight) {
    MessageSender::requestLogInBonus();
    JsonDocument state = receive(MessageID::HourlyBonusAnswer);
    const std::pair<int, int> steps[] = {{15, 50'000},  {15, 50'000},  {15, 100'000}, {15, 100'000},
                                         {30, 200'000}, {30, 200'000}, {30, 200'000}};
    // Each pass checks the wait and the amount announced by the answer before it, then claims
    // them.
    for (const auto& [minutes, amount] : steps) {
        EXPECT_EQ(number(state, "count_down_time"), now() + minutes * kSecondsPerMinute);
        EXPECT_EQ(number(state, "free_money"), amount);
        // A claim one second early pays nothing and does not restart the wait, since the one
        // second left is then enough.
        clock.advance(minutes * kSecondsPerMinute - 1);
        EXPECT_EQ(gainFrom(MessageSender::requestHourlyBonus), 0);
        clock.advance(1);
        const double before = money();
        state = ask(MessageSender::requestHourlyBonus);
        EXPECT_EQ(number(state, "result"), 1);
        EXPECT_EQ(number(state, "money"), before + amount);
    }
    passDays(1);
    // The first claim after midnight still pays the 200,000 promised the day before; only the next
    // amount is back at 50,000.
    EXPECT_EQ(gainFrom(MessageSender::requestHourlyBonus), 200'000);
    EXPECT_EQ(number(ask(MessageSender::requestHourlyBonus), "free_money"), 50'000);
}

TEST_F(Bonuses, EachVideoOfADayPaysWhatWasPromised) {
    std::vector<double> paid;
    for (int video = 1; video <= 21; ++video) {
        // The promise is read before the video, because watching changes the next amount.
        const double promised = number(ask(MessageSender::requestVideoAdsMoney), "ads_money");
        paid.push_back(gainFrom(MessageSender::requestBonusMoneyWatchVideo));
        EXPECT_EQ(paid.back(), promised);
    }
    // The 19th video fits a rise of 5,000 from the third on: 65,000 plus 16 times 5,000 is
    // 145,000. The 20th and the 21st both pay 150,000.
    EXPECT_THAT((std::vector{paid[0], paid[1], paid[2], paid[18], paid[19], paid[20]}),
                ElementsAre(50'000, 60'000, 65'000, 145'000, 150'000, 150'000));
    passDays(1);
    EXPECT_EQ(gainFrom(MessageSender::requestBonusMoneyWatchVideo), 50'000);
}

TEST_F(Bonuses, EveryPromiseHoldsForTheNextVideoTheDayAfter) {
    const struct {
        const char* answer;
        std::function<double()> promise;
    } promises[] = {
        {"24",
         [&] {
             // The popup needs a low balance, and the videos just watched have raised it. The
             // second entry of its list is the video offer.
             setBalance(0);
             const JsonDocument offer = ask(MessageSender::requestShowGoldBonusPopup);
             return number(JsonHelper::getArray(offer, "savior_list")[1], "free_money");
         }},
        {"27", [&] { return number(ask(MessageSender::requestVideoAdsMoney), "ads_money"); }},
    };
    for (const auto& [answer, promise] : promises) {
        // Five videos raise the amount, so a promise made from yesterday's count would not be
        // 50,000.
        for (int video = 0; video < 5; ++video) {
            ask(MessageSender::requestBonusMoneyWatchVideo);
        }
        passDays(1);
        EXPECT_EQ(promise(), 50'000) << answer;
        EXPECT_EQ(gainFrom(MessageSender::requestBonusMoneyWatchVideo), 50'000) << answer;
        // The video above belongs to this day, so the next promise starts on a fresh one.
        passDays(1);
    }
}

TEST_F(Bonuses, TheDailyVideoLimitHoldsForTheDayItWasReached) {
    // Storing the count saves watching that many videos. It is dated a minute ago, so it counts
    // for the current day, and the cast prints the time as a whole number.
    GameUtils::setStringForKeyUserDefault(
        "list_watched_videos",
        fmt::format(R"({{"last_update": {}, "watch_count": 9999}})", static_cast<std::int64_t>(now()) - 60));
    EXPECT_EQ(json(ask(MessageSender::requestBonusMoneyWatchVideo)),
              R"({"message_id":20,"result":0,"money":0.0,"ads_money":0.0})");
    EXPECT_EQ(number(ask(MessageSender::requestVideoAdsMoney), "ads_money"), 0);
    passDays(1);
    // The first video of the new day pays 50,000 again, and the answer already names 60,000 for
    // the second.
    EXPECT_EQ(json(ask(MessageSender::requestBonusMoneyWatchVideo)),
              R"({"message_id":20,"result":1,"money":50000.0,"ads_money":60000.0})");
}

}  // namespace
}  // namespace quav
