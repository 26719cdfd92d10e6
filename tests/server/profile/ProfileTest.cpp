/*
 * Checks the stored profile: balance, match counts, bet table and level. Values are changed
 * through the server's own functions or written straight into the settings, and a restart shows
 * what is saved and how bad data is put right on loading. Money movements are also watched from
 * outside, through the calls that the host records. The extreme values hold the rule that huge or
 * broken data ends up within its bounds.
 */
#include <climits>

#include "common/Globals.h"
#include "common/MoneyText.h"
#include "server/ServiceTest.h"
#include "server/profile/BetTable.h"
#include "server/profile/SvrLevel.h"
#include "server/profile/SvrLog.h"

namespace quav {
namespace {

using test::money;

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Profile : public test::ServiceTest {
protected:
    std::vector<std::string> flushMoneyLog() {
        // Earlier calls are dropped first, so the events are those of this flush alone.
        host.clearCalls();
        SvrLog::logEarnSpendMoney();
        std::vector<std::string> events;
        for (const HostCall& call : host.calls()) {
            events.push_back(call.method + " " + std::get<std::string>(call.arguments.at(0)) + " " +
                             GameUtils::MoneyFormat(std::get<double>(call.arguments.at(1))));
        }
        return events;
    }

    static std::pair<int, int> levelAndExperience() {
        const int level = SvrLevel::getLevel();
        return {level, SvrLevel::getLevelExp()};
    }
};

TEST_F(Profile, MoneyStopsAtItsBoundsAndOnlyTheRealChangeIsLogged) {
    // Despite its name, setMoney adds to the balance: 8000 less 5000 leaves 3000. The next call
    // asks for 9999 but takes and logs 3000, and the last one moves nothing and leaves no event.
    // Earnings and spendings of one source are logged apart.
    SvrUserProfile::setMoney("InGame", 8000);
    SvrUserProfile::setMoney("InGame", -5000);
    SvrUserProfile::setMoney("BuyTable", -9999);
    SvrUserProfile::setMoney("Jackpot", -1);
    EXPECT_EQ(money(), 0);
    EXPECT_THAT(flushMoneyLog(), ElementsAre("logSpendMoney BuyTable 3.000", "logSpendMoney InGame 5.000",
                                             "logEarnMoney InGame 8.000"));
    EXPECT_THAT(flushMoneyLog(), IsEmpty());

    SvrUserProfile::setMoney("HitPot", 1e18);
    restart();
    EXPECT_EQ(money(), kMaxMoney);
}

TEST_F(Profile, CountsMatchesOfKnownPlacesOnly) {
    SvrUserProfile::addMatchCount(CityType::FourSeats, 2);
    SvrUserProfile::addMatchCount(CityType::Jackpot, 1);
    SvrUserProfile::addMatchCount(CityType{5}, 10);
    EXPECT_EQ(SvrUserProfile::getMatchCount(CityType::FourSeats), 2);
    EXPECT_EQ(SvrUserProfile::getTotalMatchCount(), 3);
    EXPECT_EQ(SvrUserProfile::getNumberPlayer(CityType{0}), 0);
}

TEST_F(Profile, BetTableSkipsItsHeadingAndBadRows) {
    // The first row of each bet list is a heading. One bad value drops its whole row, as the valid
    // 1 beside the text "2" shows.
    const BetTable table = parseBetTable(R"([{"cities": [
        {"city": 3, "bet": [0, [0, [1]]]},
        {"city": 3, "bet": [0, [10, [7]]]},
        {"city": 1, "bet": [[0, [1]], [100, [5, 10.0]], "x", [150], [160, [-5]], [170, [1e99]], [180, [1, "2"]],
                            [200, [20]]]}]}, 7])");
    EXPECT_THAT(amountsFor(table, 0, 1, 99), IsEmpty());
    // 199 reaches only the row for 100, because those for 150 to 180 were dropped.
    EXPECT_THAT(amountsFor(table, 0, 1, 199), ElementsAre(5, 10));
    EXPECT_THAT(amountsFor(table, 0, 4, 200), ElementsAre(20)) << "falls back on the first place";
    EXPECT_THAT(amountsFor(table, 0, 3, 9), IsEmpty()) << "the later entry replaces the earlier whole";
    EXPECT_THAT(amountsFor(table, 1, 1, 200), IsEmpty());
}

TEST_F(Profile, ExperienceClimbsTheCurve) {
    EXPECT_THAT(levelAndExperience(), Pair(1, 0));
    SvrLevel::addLevelExp(35);
    EXPECT_THAT(levelAndExperience(), Pair(1, 35));
    // 35 and 76 make 111. Levels 1 and 2 use up 75 of it, so one call climbs two levels and leaves
    // 36 of the 42 that level 3 needs.
    SvrLevel::addLevelExp(76);
    EXPECT_THAT(levelAndExperience(), Pair(3, 36));
    EXPECT_EQ(SvrLevel::getNextLevelExp(), 42);
    EXPECT_EQ(SvrLevel::getLevelExp(100).total, 18117);
    EXPECT_EQ(SvrLevel::getLevelExp(3335).step, 10034);
}

TEST_F(Profile, AMissingLevelIsEarnedByOldResults) {
    engine::settings().setInt("wnn", 8);
    engine::settings().setInt("lnn", 10);
    // An empty text counts as a missing level. The two counts above are then worth 100 points, of
    // which the first two levels take 75.
    engine::settings().setString("user_level", "");
    restart();
    EXPECT_THAT(levelAndExperience(), Pair(3, 25));
}

TEST_F(Profile, AnAbsurdLevelStaysOnTheCurve) {
    for (const double level : {1e18, -1e18}) {
        GameUtils::setDoubleForKeyUserDefault("user_level", level);
        restart();
        // Together the two additions exceed an int, and they must reach the top level even from
        // the negative extreme.
        SvrLevel::addLevelExp(INT_MAX);
        SvrLevel::addLevelExp(INT_MAX);
        EXPECT_EQ(SvrLevel::getLevel(), SvrLevel::kMaxLevel);
        EXPECT_GT(SvrLevel::getNextLevelExp(), 0);
        EXPECT_LE(SvrLevel::getLevelExp(), SvrLevel::getNextLevelExp());
    }
}

}  // namespace
}  // namespace quav
