// Whatever the data files and the stored values hold, the lobby's requests are answered and cost nothing.

#include <regex>

#include "engine/storage/Files.h"
#include "server/ServiceTest.h"
#include "server/services/SvrShop.h"

namespace quav {
namespace {

using test::money;

constexpr const char* kDataFiles[] = {
    "list_bet.json",           "money_range_data.json",       "list_cities.json",
    "list_tables.json",        "list_condition_rating.json",  "video_reward_master_data.json",
    "video_reward_data.json",  "video_reward_user_data.json", "list_mailboxs.json",
    "list_notifications.json", "jackpot_require_data.json",
};
constexpr const char* kWrongShapes[] = {"", "{", "null", "7", "\"a\"", "[]", "{}", "[[], {}, 1, null]"};
// The list mixes ordinary small numbers, the two ends of a 32-bit int, doubles far beyond it, and
// values that are no numbers at all.
constexpr const char* kAbsurdValues[] = {"0",     "-1",     "-7",   "2147483647", "-2147483648",
                                         "1e300", "-1e300", "null", "[{}]"};

// Each of the text's numbers becomes the value; with `every` above 1, only some of them do.
std::string withNumbersReplaced(const std::string& text, const char* value, int every) {
    // The word boundary leaves digits inside a name such as a1 alone, while a minus sign and a
    // fraction are replaced together with their number. Digits inside quoted text count too.
    static const std::regex number(R"(-?\b\d+(\.\d+)?)");
    std::string changed;
    std::string rest = text;
    int count = 0;
    for (std::sregex_iterator match(text.begin(), text.end(), number), end; match != end; ++match) {
        // The prefix is the text since the previous match. With every at 3 and the value 0, "[1,
        // 2, 3, 4]" becomes "[1, 2, 0, 4]".
        changed += match->prefix().str() + (++count % every == 0 ? value : match->str());
        // Keeps what follows the last match. A text without numbers never gets here, so rest is
        // still the whole text and comes back unchanged.
        rest = match->suffix();
    }
    return changed + rest;
}

class HostileData : public test::ServiceTest {
protected:
    // Two days in the lobby, taking whatever is free.
    void visitTheLobby() {
        // The callers have damaged files or stored values by now, so the server has to start again
        // before the first request.
        restart();
        // The day also passes after the second round, so the ownership checks and the purchase
        // below run on a third day.
        for (int day = 0; day < 2; ++day, passDays(1)) {
            expectAnswer(MessageSender::requestUserProfile, "lobby", 1);
            for (const auto request :
                 {MessageSender::requestLogInBonus, MessageSender::requestHourlyBonus,
                  MessageSender::requestMailbox, MessageSender::requestBonusMoneyWatchVideo,
                  MessageSender::requestVideoAdsMoney, MessageSender::requestVideoRewardEnable,
                  MessageSender::requestVideoRewardInfo}) {
                expectAnswer(request);
            }
            // More skips and claims than a round of four steps and a draw needs are harmless here,
            // since a refusal is an answer too.
            for (int step = 0; step < 5; ++step) {
                expectAnswer(MessageSender::requestVideoRewardSkip);
                expectAnswer(MessageSender::requestVideoRewardClaim, true);
            }
            expectAnswer(MessageSender::requestLocalNotificationData);
            expectAnswer(MessageSender::requestCheckShowRatingPopup, RatingOccasion::BackInLobby);
        }
        EXPECT_TRUE(SvrShop::isBuyCity(1) && SvrShop::isBuyTable(1)) << "there is always somewhere to play";
        expectAFairPurchase();
    }

private:
    // Compares the balance around one request: the answer must be a JSON object, and the money may
    // grow but not shrink.
    template <class Request, class... Args>
    void expectAnswer(Request request, const Args&... arguments) {
        const double before = money();
        EXPECT_TRUE(ask(request, arguments...).IsObject());
        EXPECT_GE(money(), before);
    }

    // Buying is the one request here that may cost money. Either the balance stays as it was, or
    // table 2 went from not owned to owned; paying for a table already owned fails.
    void expectAFairPurchase() {
        const double before = money();
        const bool ownedBefore = SvrShop::isBuyTable(2);
        ask(MessageSender::requestUnlockTable, 2);
        EXPECT_LE(money(), before);
        EXPECT_TRUE(money() == before || (!ownedBefore && SvrShop::isBuyTable(2)));
        SvrShop::initUserTables();
    }
};

TEST_F(HostileData, FilesOfTheWrongShape) {
    for (const char* text : kWrongShapes) {
        SCOPED_TRACE(text);
        for (const char* file : kDataFiles) {
            replaceDataFile(file, text);
        }
        visitTheLobby();
    }
}

TEST_F(HostileData, FilesWithAbsurdNumbers) {
    // The texts are read before the first replacement, so each round damages the bundled data and
    // not the result of the round before. The keys are the pointers from kDataFiles, which is
    // enough to tell the files apart.
    std::map<const char*, std::string> bundled;
    for (const char* file : kDataFiles) {
        bundled[file] = engine::files().read(file).value();
    }
    for (const char* value : kAbsurdValues) {
        // With 1 everything numeric is replaced; 3 and 7 leave sound numbers next to absurd ones,
        // which gets past checks that reject a file as a whole.
        for (const int every : {1, 3, 7}) {
            SCOPED_TRACE(testing::Message() << value << " every " << every);
            for (const auto& [file, text] : bundled) {
                replaceDataFile(file, withNumbersReplaced(text, value, every));
            }
            visitTheLobby();
        }
    }
}

TEST_F(HostileData, DamagedStoredValues) {
    visitTheLobby();
    // The first visit fills the store, and this copy is the starting point of each later damage,
    // so the damages do not pile up.
    const engine::Settings::Values sound = engine::settings().values();
    const auto visitWith = [&](const std::function<std::string(const std::string&)>& damage) {
        for (const auto& [key, value] : sound) {
            if (const auto* encoded = std::get_if<std::string>(&value)) {
                // The text is decoded, damaged and encoded again, so the damage reaches the code
                // that reads the content instead of stopping at the decoder. Values that are not
                // strings are left as they are.
                GameUtils::encodeUserDefault(key, damage(GameUtils::decodeString(*encoded)));
            }
        }
        // These two files lie outside the settings, so they are damaged separately. An absurd
        // value of -1 turns the list into "[-1]", a wrong shape replaces it whole.
        GameUtils::writeStringToFileEncode("mbcdata", damage("[1]"));
        GameUtils::writeStringToFileEncode("mblocal", damage("[1]"));
        visitTheLobby();
    };
    for (const char* text : kWrongShapes) {
        SCOPED_TRACE(text);
        visitWith([=](const std::string&) { return text; });
    }
    for (const char* value : kAbsurdValues) {
        SCOPED_TRACE(value);
        visitWith([=](const std::string& text) { return withNumbersReplaced(text, value, 1); });
    }
}

}  // namespace
}  // namespace quav
