/*
 * Drives the offline server through its messages and checks the answers, the balance and what
 * outlives a restart. A test sets up money, remote settings or data files, sends a request through
 * MessageSender or as a bare id, and lets exchange() deliver it and collect the answer ids. The
 * last answer of a kind is then read back as text, so the expected strings also fix the order of
 * the members. Settings and data files are put in place before the restart in the tests that rely
 * on one.
 */
#include "channel/ClientManager.h"
#include "channel/Message.h"
#include "common/Calendar.h"
#include "common/SettingsCodec.h"
#include "server/dispatch/ServerOffline.h"
#include "server/match/SavedMatch.h"
#include "server/match/SvrJackpot.h"
#include "server/services/SvrShop.h"
#include "support/game/MatchTest.h"

namespace quav::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class Dispatch : public MatchTest {
protected:
    // Sends a message that carries nothing but its id, then returns the ids of the answers.
    Ids sendBare(MessageID id) {
        ClientManager::getInstance()->sendMessage(makeMessage(id));
        return exchange();
    }

    // Reads the latest profile answer, so a profile request must have been exchanged before.
    std::size_t listed(const char* key) const {
        return JsonHelper::getArray(last(UserProfileAnswer), key).size();
    }
};

TEST_F(Dispatch, AnswersEachLobbyRequestWithTheNextIdEvenWithoutItsMembers) {
    // Every request listed here is answered by the id that follows it, such as 23 by 24, even
    // though the message has no members to read.
    for (const int id :
         {23, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 26, 28, 30, 32, 36, 38, 42, 46, 48, 50, 52, 54}) {
        EXPECT_THAT(sendBare(MessageID{id}), Contains(MessageID{id + 1}));
    }
    EXPECT_THAT(sendBare(CheatCardsRequest), IsEmpty());
    // Once the server instance is gone, a request that was answered before stays without an
    // answer.
    ServerOffline::destroyInstance();
    EXPECT_THAT(sendBare(UserDataRequest), IsEmpty());
}

TEST_F(Dispatch, TheProfileSurvivesARestart) {
    setBalance(4321);
    MessageSender::requestChangeName("Tâm");
    MessageSender::requestChangeProfilePicture("BotAvatar/7.png");
    EXPECT_EQ(exchange(), (Ids{ChangeNameAnswer, ChangeProfilePictureAnswer}));
    // From here on the balance, name and picture can come only from what was stored.
    restart();
    sendBare(UserDataRequest);
    EXPECT_EQ(lastText(UserDataAnswer),
              R"({"message_id":14,"money":4321.0,"name":"Tâm","img_path":"BotAvatar/7.png",)"
              R"("level":1,"level_exp":0,"next_exp":36,"interfering_ads":true})");
}

TEST_F(Dispatch, TheProfileListsPlacesTablesAndFromTheLobbyFreshMail) {
    MessageSender::requestUserProfile("ingame", 7);
    // The hourly bonus arrives unasked, ahead of the profile.
    EXPECT_EQ(exchange(), (Ids{HourlyBonusAnswer, UserProfileAnswer}));
    EXPECT_EQ(listed("list_cities"), 4u);
    EXPECT_EQ(listed("list_tables"), 9u);
    EXPECT_EQ(listed("mailbox_list"), 0u);
    EXPECT_EQ(SvrUserProfile::getVersionCode(), 7);

    // With the jackpot switched off, the restarted server lists three cities instead of four.
    host.setRemote("function_jackpot_enable", false);
    restart();
    MessageSender::requestUserProfile("lobby", 7);
    exchange();
    EXPECT_EQ(listed("list_cities"), 3u);
    EXPECT_GT(listed("mailbox_list"), 0u);
}

TEST_F(Dispatch, ATicketOffersHalfTheMoney) {
    const struct {
        double money;
        int city, table;
        const char* expected;
    } cases[] = {
        {1001, 2, 1, R"("result":1,"city_id":2,"min_bet":1.0,"max_bet":501.0,)"},
        {0, 1, 2, R"("result":0,"city_id":1,"min_bet":1.0,"max_bet":1.0,)"},
        {2, 9, 0, R"("result":0,"city_id":0,"min_bet":1.0,"max_bet":1.0,"lucky_bonus":0.0})"},
        {9'999'999, 4, 1, R"("require":10000000.0,"result":-1,"city_id":4,)"},
    };
    for (const auto& ticket : cases) {
        setBalance(ticket.money);
        MessageSender::requestOpenTicket(ticket.city, ticket.table);
        exchange();
        EXPECT_THAT(lastText(OpenTicketAnswer), HasSubstr(ticket.expected));
    }
}

TEST_F(Dispatch, AJoinChecksOwnershipBetAndMoney) {
    // City 9 is bought first, so the refusal below shows that a purchase does not open a city the
    // server does not know.
    SvrShop::applyAlreadyBuyCity(9);
    const char* refused = R"({"message_id":8,"result":0})";
    const struct {
        double money, bet;
        int city, table;
        const char* expected;
    } cases[] = {
        {2500, 2501, 1, 1, refused},
        {2500, 0.9, 1, 1, refused},
        {2500, 1e300, 1, 1, refused},
        {2500, 100, 1, 2, refused},
        {2500, 100, 9, 1, refused},
        {9'999'999, 5, 4, 1, R"("bet":5.0,"bonus":1.0,"require":10000000.0,"result":-1})"},
        {10'000'000, 5, 4, 1, R"("jackpot":true,"result":1})"},
        {2500, 2500.9, 1, 1,
         R"("city_id":1,"table_id":1,"bet":2500.0,"bonus":1.0,"jackpot":false,"result":1})"},
    };
    for (const auto& join : cases) {
        setBalance(join.money);
        MessageSender::requestFlightNow(join.city, join.table, join.bet);
        exchange();
        EXPECT_THAT(lastText(FlightNowAnswer), testing::EndsWith(join.expected));
    }
}

TEST_F(Dispatch, TheJackpotFeeGoesByBalanceAndBet) {
    replaceDataFile("list_bet.json",
                    R"([{"cities":[{"city":4,"bet":[0,[0,[100,200,500,900]],[9e7,[1e6]]]}]}])");
    replaceDataFile(
        "jackpot_require_data.json",
        R"([{"cities":[{"city":1,"bet":[0,[0,[1000,2000,5000]],[5e7,[2000,4000,10000]],[6e7,[-1]]]}]}])");
    host.setRemote("function_jackpot_consecutive", 0);
    restart();
    // The remote value 0 is not used as it stands; the server ends up with 2.
    EXPECT_EQ(s_jackpotRequire.consecutive, 2);
    // The balance picks the rows and the bet picks the column. 250 counts as 200, the highest
    // listed bet not above it, which is second in its row, and the second fee for this balance is
    // 2000.
    EXPECT_EQ(SvrJackpot::getGiveJackpotMoney(0, 2e7, 250), 2000);
    EXPECT_EQ(SvrJackpot::getGiveJackpotMoney(0, 1e8, 500), 10000);
    // Below every bet, beyond every fee, and under an unknown rule the fee is the bet.
    EXPECT_EQ(SvrJackpot::getGiveJackpotMoney(0, 2e7, 50), 50);
    // 900 is the fourth bet, but the row has three fees.
    EXPECT_EQ(SvrJackpot::getGiveJackpotMoney(0, 2e7, 900), 900);
    EXPECT_EQ(SvrJackpot::getGiveJackpotMoney(1, 2e7, 200), 200);
}

TEST_F(Dispatch, AMatchLeftUnfinishedIsChargedOnce) {
    // Resets the balance before each request, so every result is the charge of that one request.
    // The answer must come even when nothing is charged.
    const auto penalty = [this] {
        setBalance(10'000);
        EXPECT_EQ(sendBare(LoadSavedMatchRequest), Ids{LoadSavedMatchAnswer});
        return 10'000 - money();
    };
    VorlGameMatchManager::saveMatch(4, 2, 1000);
    // The charge is a multiple of the bet that depends on the first argument: five times 1000 for
    // 4, and three times for 1. The second request finds nothing left to charge.
    EXPECT_EQ(penalty(), 5000);
    EXPECT_EQ(penalty(), 0);
    VorlGameMatchManager::saveMatch(1, 2, 1000);
    EXPECT_EQ(penalty(), 3000);
    VorlGameMatchManager::saveMatch(1, 2, -1000);
    EXPECT_EQ(penalty(), 0);
    VorlGameMatchManager::saveMatch(1, 2, 1000);
    // A chargeable match is saved first and its data then cut short, so the zero comes from the
    // unreadable text and not from a missing match.
    GameUtils::setStringForKeyUserDefault(saved_match::kDataKey, "{\"match_da");
    EXPECT_EQ(penalty(), 0);
}

TEST_F(Dispatch, AnUpdateIsSuggestedFromItsDateOn) {
    const auto suggest = [this](const std::string& text) {
        // The setting is read when the request is handled, so no restart is needed between texts.
        host.setRemote("function_suggest_update_data", text);
        return sendBare(CheckSuggestUpdateRequest);
    };
    // Valid two seconds from now, so the same text is ignored in the loop and accepted after
    // run(2).
    const std::string soon = R"({"version":5,"content":"Mới","valid_date":)" +
                             std::to_string(GameUtils::getCurrentTime() + 2) + "}";
    for (const std::string text : {"", "[1]", "{broken", soon.c_str()}) {
        EXPECT_THAT(suggest(text), IsEmpty()) << text;
    }
    run(2);
    suggest(soon);
    // The content is passed on as JSON text, which is why its own quotes appear escaped inside the
    // string.
    EXPECT_EQ(lastText(CheckSuggestUpdateAnswer),
              R"({"message_id":41,"suggest_version":5,"suggest_content":"\"Mới\""})");
}

}  // namespace
}  // namespace quav::test
