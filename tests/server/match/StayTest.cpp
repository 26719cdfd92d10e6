/*
 * Follows a player's stay at a table: joining, opening matches, restarting and leaving. Requests
 * are queued through MessageSender; exchange lets some seconds pass and returns the ids of the
 * answers, so a test shows both what comes and that nothing else does. A match opens with the
 * bots, waits for the client's acknowledgement, then sends terms and hands after short pauses.
 * Later tests break into that sequence or feed it broken data.
 */
#include <limits>
#include <set>

#include "server/dispatch/ServerOffline.h"
#include "support/game/MatchTest.h"

namespace quav::test {
namespace {

using Stay = MatchTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Stay, AMatchOpensWithBotsThenTermsThenHands) {
    sitDown(CityType::FourSeats);
    MessageSender::requestStartGame();
    EXPECT_EQ(exchange(), Ids{ListBot});
    std::set<std::string> avatars{SvrUserProfile::getAvatar()};
    for (const JsonValue& bot : JsonHelper::getArray(last(ListBot), "list_bot")) {
        avatars.insert(JsonHelper::getString(bot, "avata"));
        EXPECT_THAT(JsonHelper::getDouble(bot, "money"),
                    testing::AllOf(testing::Ge(40 * kBet), testing::Le(120 * kBet)));
    }
    // A set drops repeats, so four entries prove that the user and the three bots all have
    // different pictures.
    EXPECT_EQ(avatars.size(), 4u);

    MessageSender::requestDealCardFinish();
    EXPECT_EQ(exchange(0.4), Ids{MatchInfo});
    EXPECT_EQ(exchange(0.2), (Ids{PlayerHandCard, BotHandCard, BotHandCard, BotHandCard}));
    const CardList hand = JsonHelper::getInts(last(PlayerHandCard), "hand_cards");
    EXPECT_EQ(hand.size(), 10u);
    EXPECT_TRUE(std::ranges::is_sorted(hand));
    // Ten cards for the first seat and nine for each of the others make 37, which leaves 15 of 52.
    EXPECT_EQ(table().drawPile.size(), 15u);
    EXPECT_EQ(SvrUserProfile::getMatchCount(CityType::FourSeats), 1);
}

TEST_F(Stay, TheLastWinnerGetsTenCardsAndTurnsGoDownTheSlots) {
    sitDown(CityType::FourSeats);
    deal();
    manager().logicEndMatchInstance(1, VorlResultType::U);
    exchange();
    // The user's hand is sent last although seat 0 plays second: hands do not go out in the order
    // of play.
    EXPECT_THAT(deal(),
                ElementsAre(ListBot, MatchInfo, BotHandCard, BotHandCard, BotHandCard, PlayerHandCard));
    EXPECT_EQ(JsonHelper::getInt(last(PlayerHandCard), "first_turn_index"), 1);
    EXPECT_EQ(seat(1).hand.size(), 10u);
    EXPECT_THAT(table().playOrder, ElementsAre(1, 0, 3, 2));
}

TEST_F(Stay, OnlyABotWithoutMoneyIsReplaced) {
    sitDown(CityType::ThreeSeats);
    deal();
    table().bot(1).money = 1;
    table().bot(2).money = 0;
    deal();
    // The second ListBot names only the new bots. Its index counts bots from zero, so slot 2
    // appears as 1.
    const auto newBots = JsonHelper::getArray(last(ListBot), "list_bot");
    ASSERT_EQ(newBots.size(), 1u);
    EXPECT_EQ(JsonHelper::getInt(newBots[0], "index"), 1);
    EXPECT_EQ(table().bot(1).money, 1);
    EXPECT_GT(table().bot(2).money, 0);
}

TEST_F(Stay, AUserBelowAThousandIsShownOut) {
    sitDown(CityType::TwoSeats, 100, 1000);
    EXPECT_THAT(deal(), testing::Contains(PlayerHandCard));
    setBalance(999);
    MessageSender::requestStartGame();
    EXPECT_EQ(exchange(1), (Ids{QuitInGameAnswer, QuitInGameAnswer}));
    EXPECT_EQ(VorlGameMatchManager::existingInstance(), nullptr);
}

TEST_F(Stay, LeavingStopsAPendingMoveAndCostsNothing) {
    sitDown(CityType::TwoSeats);
    deal();
    offer(1, TurnStep::Begin);
    MessageSender::requestBeginTurnFinish(1);
    MessageSender::requestQuitInGame();
    MessageSender::requestStartGame();
    // Two seconds are far longer than a bot's pause, so a move that outlived the leaving would
    // show up here.
    EXPECT_EQ(exchange(2), (Ids{TurnStepGetCard, QuitInGameAnswer}));
    EXPECT_EQ(money(), kMoney);
}

TEST_F(Stay, JoiningAgainReplacesTheEarlierStay) {
    sitDown(CityType::Jackpot);
    MessageSender::requestStartGame();
    exchange(1);
    sitDown(CityType::TwoSeats);
    // Six seconds outlast the five-second wait of the jackpot table, so hands still due from the
    // earlier stay would arrive now.
    EXPECT_THAT(exchange(6), IsEmpty());
    EXPECT_EQ(table().jackpotPot, 0);
    EXPECT_THAT(deal(), ElementsAre(ListBot, MatchInfo, PlayerHandCard, BotHandCard));
    EXPECT_EQ(ServerOffline::_matchCountPerOneTimeEnterRoom, 1);
}

TEST_F(Stay, RestartingMidMatchIgnoresWhatIsLeftOfTheOldOne) {
    sitDown(CityType::TwoSeats);
    deal();
    offer(0, TurnStep::Begin);
    MessageSender::requestStartGame();
    MessageSender::requestDealCardFinish();
    // This acknowledges a turn of the old match; the new one has begun no turn, so no step
    // follows.
    MessageSender::requestBeginTurnFinish(0);
    EXPECT_THAT(exchange(2), ElementsAre(ListBot, MatchInfo, PlayerHandCard, BotHandCard));
}

TEST_F(Stay, BrokenBotDataAndSeatCountsStillGiveAFullTable) {
    replaceDataFile("list_cities.json", R"({"list_cities":[{"id":2,"name":"","status":1,"bot_num":99}]})");
    // In turn an empty file, a wrong top level and lists of the wrong kind. The restart must come
    // after the replacement, so that the server starts on the new data.
    for (const char* data : {"", "[1]", R"({"list_name":[7,""],"list_nick_name":{},"list_avata":[]})"}) {
        replaceDataFile("list_bot_data.json", data);
        restart();
        sitDown(CityType::ThreeSeats);
        EXPECT_THAT(deal(), ElementsAre(ListBot, MatchInfo, PlayerHandCard, BotHandCard, BotHandCard));
        EXPECT_EQ(table().bot(2).name, "Khách Quý");
        EXPECT_EQ(table().bot(2).avatar, "BotAvatar/1.png");
    }
}

TEST_F(Stay, AbsurdDataAndRecordsStillGiveAMatchThatSettles) {
    replaceDataFile("list_tables.json", R"({"list_tables":[{"id":1,"name":"","status":1,"bonus":1e300}]})");
    replaceDataFile("list_bet.json", "{");
    replaceDataFile("jackpot_require_data.json", "[[],7]");
    restart();
    // Both counters start at an end of the int range; the win count must stay at its maximum
    // instead of overflowing.
    SvrUserProfile::addMatchCount(CityType::Jackpot, std::numeric_limits<int>::min());
    SvrUserProfile::setCountWinMatchUser(std::numeric_limits<int>::max());
    sitDown(CityType::Jackpot);
    EXPECT_THAT(deal(), testing::Contains(PlayerHandCard));
    manager().logicEndMatchInstance(0, VorlResultType::UTron);
    // The entry costs one bet and the win brings ten from each of three losers; the absurd bonus
    // leaves no trace in the sum.
    EXPECT_EQ(money(), kMoney - kBet + 30 * kBet);
    EXPECT_EQ(SvrUserProfile::getCountWinMatchUser(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace quav::test
