/*
 * Checks who pays whom when a match ends. The helpers set the cards or name a winner, call the
 * manager's settlement directly and collect the answers, so no turns are played. The EndMatch
 * columns, read by slot, are then held against balances, experience and streak counters. Streaks
 * and the jackpot pot carry over between matches, so the order of wins within a test matters.
 */
#include "common/Globals.h"
#include "server/dispatch/ServerOffline.h"
#include "server/profile/SvrLevel.h"
#include "support/game/MatchTest.h"

namespace quav::test {
namespace {

using testing::ElementsAre;

class Settlement : public MatchTest {
protected:
    // Ends the match with those cards left, by slot; a seat with none has shown no meld.
    Ids endWith(const std::array<const char*, 4>& hands) {
        for (HandCard& player : table().handCards) {
            player.hand = cards(hands[player.slot]);
            player.shownMelds = player.hand.empty() ? MeldList{} : melds("Js Qs Ks");
        }
        manager().logicEndMatch();
        return exchange();
    }

    Ids playWonBy(int slot) {
        deal();
        // The deal's own answers are already taken by now, so the result holds only those of the
        // settlement.
        manager().logicEndMatchInstance(slot, VorlResultType::U);
        return exchange();
    }
};

TEST_F(Settlement, LosersPayByRankAndTheUsersWinIsMultiplied) {
    sitDown(CityType::FourSeats);
    deal();
    // The losers owe 1, 2 and, for the seat without a meld, 4 bets. Only the user's win is
    // doubled, so 7 bets become 14 while the losers' figures stay single.
    table().bonusMultiplier = 2;
    table().bot(1).money = 1;
    endWith({"As", "9s", "", "5s"});
    EXPECT_THAT(column(EndMatch, "reward_money"), ElementsAre(14000, -2000, -4000, -1000));
    EXPECT_THAT(column(EndMatch, "win_order"), ElementsAre(0, 2, -1, 1));
    EXPECT_THAT(column(EndMatch, "result_type"), ElementsAre(1, 1, 0, 1));
    EXPECT_EQ(money(), kMoney + 14000);
    // Seat 1 owed 2000 but held 1: the balance stops at zero, though the answer names the whole
    // debt.
    EXPECT_EQ(table().bot(1).money, 0);
    EXPECT_EQ(SvrLevel::getLevelExp(), 10);
    EXPECT_EQ(ServerOffline::_winBetMultiple, 14);
    EXPECT_EQ(ServerOffline::_consecutiveWin, 1);
    EXPECT_EQ(SvrUserProfile::getCountWinMatchUser(), 1);
}

TEST_F(Settlement, TiesCountFromTheRoundsFirstSeatAndAreReorderedByAnExchange) {
    sitDown(CityType::FourSeats);
    deal();
    table().roundStartIndex = 1;
    table().bonusMultiplier = 3;
    // Seat 1 wins with 3 points and the others tie at 5. Going up from the round's first seat,
    // slots 2, 3 and 0 follow and pay 1, 2 and 3 bets. The multiplier does not raise the user's
    // loss.
    endWith({"5s", "3s", "5c", "5d"});
    EXPECT_THAT(column(EndMatch, "win_order"), ElementsAre(3, 0, 1, 2));
    EXPECT_THAT(column(EndMatch, "reward_money"), ElementsAre(-3000, 6000, -1000, -2000));
    EXPECT_EQ(ServerOffline::_consecutiveLose, 1);
    EXPECT_EQ(SvrUserProfile::getCountLoseMatchUser(), 1);
}

TEST_F(Settlement, HugeSumsAreExact) {
    sitDown(CityType::FourSeats, 12'345'678'901'237, 100'000'000'000'001);
    deal();
    table().bonusMultiplier = 3;
    endWith({"As", "9s", "", "5s"});
    // Seven bets tripled, 259,259,256,925,977, are added to the opening balance. The sums stay
    // below 2 to the power of 53, up to which a double holds whole numbers exactly.
    EXPECT_EQ(money(), 359'259'256'925'978);

    // Winnings beyond what a balance can hold are still reported to the last digit.
    sitDown(CityType::FourSeats, 268'321'587'325'050, 300'000'000'000'000);
    playWonBy(1);
    EXPECT_EQ(column(EndMatch, "reward_money")[1], 4'024'823'809'875'750);
}

TEST_F(Settlement, TwoWinsInARowTakeThePotAndANewRoundBegins) {
    sitDown(CityType::Jackpot, 100'000'000'000, 1'000'000'000'001);
    const double fee = s_jackpotRequire.giveJackpotMoney;
    EXPECT_EQ(playWonBy(2), (Ids{EndMatch, JackpotRoundInfo}));
    EXPECT_EQ(playWonBy(0), (Ids{EndMatch, JackpotRoundInfo}));
    // The user's first win broke the bot's streak, so only this second one claims the pot. Three
    // matches with four fees each make 12.
    EXPECT_EQ(playWonBy(0), (Ids{EndMatch, JackpotRoundInfo, ClaimJackpot}));
    EXPECT_EQ(JsonHelper::getDouble(last(ClaimJackpot), "round_jackpot"), 12 * fee);
    EXPECT_EQ(money(), column(EndMatch, "money")[0] + 12 * fee);
    EXPECT_EQ(SvrLevel::getLevelExp(), 26);
    EXPECT_EQ(ServerOffline::_winJackpotRound, 3);

    deal();
    EXPECT_EQ(JsonHelper::getInt(last(JackpotRoundInfo), "round_index"), 1);
    EXPECT_EQ(JsonHelper::getDouble(last(JackpotRoundInfo), "round_jackpot"), 4 * fee);
}

TEST_F(Settlement, ADrawMovesNoMoneyAndEndsTheStreakAsDoesItsHoldersRuin) {
    sitDown(CityType::Jackpot);
    playWonBy(1);
    deal();
    // Read after the deal, which has already taken the fee.
    const double before = money();
    endWith({"", "", "", ""});
    EXPECT_EQ(money(), before);
    EXPECT_THAT(column(EndMatch, "win_order"), ElementsAre(-1, -1, -1, -1));
    EXPECT_THAT(
        lastText(JackpotRoundInfo),
        testing::EndsWith(
            R"("round_index":2,"win_slot_index":-1,"consecutive":0,"consecutive_found":false,"reset_jackpot":true})"));

    playWonBy(1);
    // The holder of a streak of one is left a coin short of the fee, so the next win at that slot
    // claims nothing.
    table().bot(1).money = s_jackpotRequire.giveJackpotMoney - 1;
    EXPECT_EQ(playWonBy(1), (Ids{EndMatch, JackpotRoundInfo}));
}

TEST_F(Settlement, AJackpotMatchNeedsItsFeeAndNothingMore) {
    sitDown(CityType::Jackpot);
    const double fee = s_jackpotRequire.giveJackpotMoney;
    setBalance(fee - 1);
    EXPECT_EQ(deal(), Ids{CheckJackpotMoney});
    EXPECT_EQ(JsonHelper::getDouble(last(CheckJackpotMoney), "require"), fee);

    setBalance(fee);
    MessageSender::requestStartGame();
    // The fee empties the balance, yet the match goes on: the hands follow after about five
    // seconds.
    EXPECT_EQ(exchange(4.9), (Ids{ListBot, MatchInfo, GiveJackpot, JackpotRoundInfo, RoundJackpot}));
    EXPECT_EQ(money(), 0);
    EXPECT_THAT(exchange(0.2), testing::Contains(PlayerHandCard));
}

}  // namespace
}  // namespace quav::test
