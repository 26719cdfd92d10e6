/*
 * Plays a ladder of two paid steps and a lottery draw by sending info, skip and claim requests
 * while the clock is moved by hand. A full round pays 10 + 20 + 500 = 530, and after two rounds
 * the ladder is closed until another day. The server holds the progress, so the meaning of a claim
 * depends on the claims before it. Further tests cover the choice of entry by level, the odds of
 * the draw, and damaged tables or records.
 */
#include "common/SettingsCodec.h"
#include "common/Text.h"
#include "server/ServiceTest.h"
#include "server/services/SvrTimeBonus.h"
#include "server/services/VideoLadder.h"

namespace quav {
namespace {

using test::money;

constexpr int kWait = 60;
constexpr const char* kRefused = R"({"message_id":51,"result":false})";

// The steps are passed as raw JSON so that a test can hand in broken ones. A ratio of 1 makes the
// single prize of 500 certain, which keeps the sums predictable.
std::string entry(int level, const char* steps = "[10, 20]", double ratio = 1) {
    return formatText(R"({{"lv": {0}, "max_step": 2, "reward_moneys": {1}, "count_down_time": {2},
        "bonus_reward_moneys": [{{"ratio": {3}, "money": 500}}], "skippable_step": 2, "max_round": 2}})",
                      level, steps, kWait, ratio);
}

class Ladder : public test::ServiceTest {
protected:
    Ladder() { useTable(entry(1)); }

    void useTable(const std::string& entries) {
        host.setRemote("function_time_bonus_master_json", "[" + entries + "]");
        // Has to follow a change of the remote table, so that the entries in use are the ones just
        // set.
        SvrTimeBonus::initVideoRewardDatas();
    }

    JsonDocument info() { return ask(MessageSender::requestVideoRewardInfo); }
    JsonDocument claim() { return ask(MessageSender::requestVideoRewardClaim, false); }
    double availableAt() {
        return number(ask(MessageSender::requestVideoRewardEnable), "video_reward_available_at");
    }

    void waitAndClaim(int times) {
        for (int i = 0; i < times; ++i) {
            // Waits exactly as long as a step asks, so each claim also checks that the wait is
            // over at its last second. The first claim of a fresh ladder would not need it.
            clock.advance(kWait);
            claim();
        }
    }
};

TEST_F(Ladder, StepsWaitAndOnlyLaterOnesCanBeSkipped) {
    EXPECT_EQ(
        json(claim()),
        R"({"message_id":51,"is_skip_waiting_phase":false,"result":true,"bonus_money":10.0,"is_lottery":false,)"
        R"("money":10.0,"reward_level":1,"max_round":2,"current_round":0,"enable":true,"current_step":1,)"
        R"("count_down":1749988860.0,"video_reward_reset_at":1750032000.0,"skippable":false,)"
        R"("data":[10.0,20.0,500.0]})");
    // Skipping is allowed from step 2 on; at step 1 the request changes nothing and the full wait
    // remains.
    EXPECT_EQ(number(ask(MessageSender::requestVideoRewardSkip), "count_down"), now() + kWait);
    EXPECT_EQ(availableAt(), now() + kWait);
    EXPECT_EQ(json(claim()), kRefused);

    waitAndClaim(1);
    // The second claim brought the ladder to the draw, which may be skipped. It is available now,
    // yet a claim is refused until the skip has been requested.
    EXPECT_EQ(availableAt(), now()) << "a video would do";
    EXPECT_EQ(json(claim()), kRefused);
    EXPECT_EQ(number(ask(MessageSender::requestVideoRewardSkip), "count_down"), now());
    const JsonDocument lottery = claim();
    EXPECT_TRUE(JsonHelper::getBool(lottery, "is_lottery"));
    EXPECT_EQ(number(lottery, "current_round"), 1);
    EXPECT_EQ(money(), 530);
}

TEST_F(Ladder, ClosesAfterItsRoundsUntilTheNextDay) {
    // Six claims make up the two rounds; the other two are refused, so the sum stays at 1060.
    waitAndClaim(8);
    EXPECT_EQ(money(), 2 * 530);
    EXPECT_EQ(availableAt(), -1);
    // The fallback of true makes a missing member fail the check instead of passing as closed.
    EXPECT_FALSE(JsonHelper::getBool(info(), "enable", true));
    passDays(-1);
    EXPECT_EQ(availableAt(), -1) << "turning the clock back does not help";
    // One day back and two ahead end a day after the start, which opens the ladder again.
    passDays(2);
    EXPECT_EQ(availableAt(), now());
}

TEST_F(Ladder, TheTimeOfItsNextActionIsReadWithoutStoringAnything) {
    const auto progress = [] { return GameUtils::getStringForKeyUserDefault("video_reward_user_data"); };
    claim();
    EXPECT_EQ(SvrTimeBonus::getVideoRewardFirstActionTime(), now() + kWait);
    waitAndClaim(1);
    EXPECT_EQ(SvrTimeBonus::getVideoRewardFirstActionTime(), 0) << "a video would do";
    // Eight claims have been sent by now, two more than the rounds allow, so no further action is
    // left for today.
    waitAndClaim(6);
    EXPECT_EQ(SvrTimeBonus::getVideoRewardFirstActionTime(), SvrTimeBonus::kNever);

    // As a new day would start the ladder again, but only a request does.
    passDays(1);
    const std::string before = progress();
    EXPECT_EQ(SvrTimeBonus::getVideoRewardFirstActionTime(), 0);
    // The stored record must be the same text as before the question. It is the request below that
    // may start the new day.
    EXPECT_EQ(progress(), before);
    EXPECT_EQ(availableAt(), now());
}

TEST_F(Ladder, AStepLeftFromYesterdayIsPaidBeforeTheRestart) {
    claim();
    passDays(1);
    // Yesterday's claim left the ladder at the second step, so this one pays 20 and not the 10 of
    // a fresh start. The new day then begins at step 0.
    const JsonDocument answer = claim();
    EXPECT_EQ(number(answer, "bonus_money"), 20);
    EXPECT_EQ(number(answer, "current_step"), 0);
}

TEST_F(Ladder, TheLevelChoosesTheEntryAtTheStartOfARound) {
    // The entry with the highest level not above the player's is chosen: 19 still gets 10, and 25
    // gets 20.
    for (const auto& [level, chosen] : {std::pair{25, 20}, {10, 10}, {19, 10}, {0, 1}}) {
        GameUtils::setDoubleForKeyUserDefault("user_level", level);
        useTable(entry(1) + "," + entry(10) + "," + entry(20));
        EXPECT_EQ(number(info(), "reward_level"), chosen);
    }
    GameUtils::setDoubleForKeyUserDefault("user_level", 10);
    // The level is now 10, but the round began with entry 1 and keeps it through both steps. The
    // third claim, the draw, ends the round and lets the level count.
    waitAndClaim(2);
    EXPECT_EQ(number(info(), "reward_level"), 1);
    waitAndClaim(1);
    EXPECT_EQ(number(info(), "reward_level"), 10);

    // The player's level is 10, so a reward level of 77 can come from nowhere but this file.
    replaceDataFile("video_reward_data.json", entry(77));
    useTable("");
    EXPECT_EQ(number(info(), "reward_level"), 77);
}

TEST_F(Ladder, ADrawBeyondTheRatiosPaysNothingButEndsTheRound) {
    // The ratios add up along the list: draws below 0.5 win the first prize, those below 0.75 the
    // second, the rest nothing. These fractions are exact in binary, so the borders can be tested
    // exactly.
    const VideoLadder odds{.stepMoney = {}, .prizes = {{0.5f, 1}, {0.25f, 2}}};
    EXPECT_EQ(odds.prizeFor(0.49f), 1);
    EXPECT_EQ(odds.prizeFor(0.5f), 2);
    EXPECT_EQ(odds.prizeFor(0.75f), 0);

    // With a ratio of 0 no draw can win, which leaves 10 + 20 = 30 and still moves on to the next
    // round.
    useTable(entry(1, "[10, 20]", 0));
    waitAndClaim(3);
    EXPECT_EQ(money(), 30);
    EXPECT_EQ(number(info(), "current_round"), 1);
}

TEST_F(Ladder, ABrokenLadderIsClosedAndADamagedRecordStartsAgain) {
    // One step fewer than max_step, a negative amount, an amount beyond a float, and no list at
    // all.
    for (const char* steps : {"[10]", "[10, -20]", "[10, 1e99]", "null"}) {
        useTable(entry(1, steps));
        EXPECT_EQ(json(claim()), kRefused) << steps;
        EXPECT_EQ(json(info()), R"({"message_id":49,"enable":false})");
        EXPECT_EQ(availableAt(), -1);
    }
    useTable(entry(1));
    // The record is cut off in the middle of a name. The first claim is refused but leaves a fresh
    // record, from which the second is paid.
    GameUtils::setStringForKeyUserDefault("video_reward_user_data", "{\"ena");
    EXPECT_EQ(json(claim()), kRefused);
    EXPECT_EQ(number(claim(), "money"), 10);
}

TEST_F(Ladder, IsOffForOlderVersions) {
    host.setRemote("function_time_bonus_version_code", 2);
    EXPECT_EQ(json(ask(MessageSender::requestVideoRewardEnable)),
              R"({"message_id":47,"result":false,"video_reward_available_at":-1.0})");
}

}  // namespace
}  // namespace quav
