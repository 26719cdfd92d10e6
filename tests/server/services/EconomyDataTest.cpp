// The bundled data files keep the promises that the game makes to a player.

#include <algorithm>

#include "common/Globals.h"
#include "common/MoneyText.h"
#include "server/ServiceTest.h"
#include "server/services/SvrMailbox.h"
#include "server/services/SvrShop.h"
#include "server/services/VideoLadder.h"

namespace quav {
namespace {

using EconomyData = test::ServiceTest;
using testing::AllOf;
using testing::Ge;
using testing::Le;

// Serves as the last of the places that the bet test walks, counted from 1, so the jackpot place
// is the one with an entrance fee to check.
constexpr int kJackpotPlace = static_cast<int>(CityType::Jackpot);

TEST_F(EconomyData, EveryBalanceHasBetsThatItCanAffordAndAFeeForEach) {
    for (int place = 1; place <= kJackpotPlace; ++place) {
        double topBet = 0;
        // The steps grow by a quarter, so small and huge balances are sampled about equally
        // densely up to kMaxMoney.
        for (double balance = 1000; balance <= kMaxMoney; balance *= 1.25) {
            SCOPED_TRACE(balance);
            const std::vector<double> bets = amountsFor(s_betRange, 0, place, balance);
            ASSERT_THAT(bets.size(), AllOf(Ge(3u), Le(7u)));
            EXPECT_TRUE(std::ranges::is_sorted(bets));
            // The largest bet may stand still as the balance grows but must not drop, nor exceed
            // what the player holds.
            EXPECT_THAT(bets.back(), AllOf(Ge(topBet), Le(balance)));
            topBet = bets.back();
            if (place == kJackpotPlace) {
                // Pointwise also fails when the two lists differ in length, so this demands a fee
                // for each bet as well as one no higher than the bet.
                EXPECT_THAT(amountsFor(s_jackpotRequire.tables, 0, place, balance),
                            testing::Pointwise(Le(), bets));
            }
        }
        EXPECT_GE(topBet, 1e9);
    }
    const std::vector<double> firstBets = amountsFor(s_betRange, 0, 1, 100'000);
    // A list of up to five bets is judged by its second bet, a longer one by its third.
    EXPECT_LE(firstBets[firstBets.size() <= 5 ? 1 : 2], 1000) << "the bet that a newcomer is offered";
}

TEST_F(EconomyData, NineTablesRiseInPriceAndLuck) {
    const std::vector<SvrTable> tables = SvrShop::getTables();
    ASSERT_EQ(tables.size(), 9u);
    EXPECT_EQ(tables[0].status, ShopStatus::Owned);
    for (int i = 1; i < 9; ++i) {
        EXPECT_EQ(tables[i].id, i + 1);
        EXPECT_EQ(tables[i].status, ShopStatus::Buyable);
        EXPECT_GT(tables[i].purchase_price, tables[i - 1].purchase_price);
        EXPECT_GT(tables[i].bonus, tables[i - 1].bonus);
    }
}

TEST_F(EconomyData, EveryLotteryDrawWinsAndNoneMoreThanIsShown) {
    const JsonDocument table = JsonHelper::getDocumentFromFilename("video_reward_master_data.json");
    // The single object comes first and the entries of the master table are appended, so a size
    // above 1 proves that the master table was not empty.
    std::vector<std::string> entries{json(JsonHelper::getDocumentFromFilename("video_reward_data.json"))};
    std::ranges::transform(JsonHelper::elements(table), std::back_inserter(entries), json);
    ASSERT_GT(entries.size(), 1u);
    for (const std::string& entry : entries) {
        const auto ladder = VideoLadder::parse(entry);
        ASSERT_TRUE(ladder.isSound()) << entry;
        EXPECT_EQ(ladder.maxStep, 4);
        // The last draw is the largest float below 1, where rounding in the summed ratios would
        // leave a gap without a prize.
        for (const float draw : {0.0f, 0.5f, 0.75f, 0.99999994f}) {
            EXPECT_THAT(ladder.prizeFor(draw), AllOf(Ge(1), Le(ladder.prizes.back().money)));
        }
    }
}

TEST_F(EconomyData, TheMailboxGreetsInBothLanguages) {
    std::vector<std::string> types;
    for (const MailboxData& mail : SvrMailbox::getMailboxList()) {
        types.push_back(mail.type);
        for (const char* language : {"VIETNAMESE", "ENGLISH"}) {
            EXPECT_NE(JsonHelper::getString(JsonHelper::parseStringToJson(mail.title), language), "");
            EXPECT_NE(JsonHelper::getString(JsonHelper::parseStringToJson(mail.content), language), "");
        }
    }
    EXPECT_THAT(types, testing::ElementsAre("read", "reward", "function"));
}

}  // namespace
}  // namespace quav
