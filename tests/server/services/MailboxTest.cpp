/*
 * Serves mail lists through a remote setting, asks for the mailbox and claims rewards as a client
 * would, then compares the ids still listed and the money paid. Listing has to come first, as a
 * mail that was not listed yet cannot be claimed. A claim leaves a key such as reward_two both in
 * the encoded file mbcdata and in the setting mailbox_checked; several tests lose, replace or
 * overfill these records to show that a mail still pays once. The last test watches the order in
 * which the two are written.
 */
#include <cstdio>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/storage/Files.h"
#include "server/ServiceTest.h"
#include "server/services/SvrMailbox.h"

namespace quav {
namespace {

using test::money;

using testing::ElementsAre;
using testing::IsEmpty;

class Mailbox : public test::ServiceTest {
protected:
    // The first mail pays 30 + 5 = 35, as its gem adds no money. The last has a negative reward,
    // which is listed but cannot be claimed.
    Mailbox() {
        host.setRemote("function_mailbox_data", R"([
            {"id": "two", "type": "reward",
             "reward": [{"type": "gem", "value": 1}, {"type": "money", "value": 30}, {"type": "money", "value": 5}]},
            {"id": "one", "type": "reward", "reward": [{"type": "money", "value": 100}]},
            {"id": "debt", "type": "reward", "reward": [{"type": "money", "value": -5}]}])");
    }

    // Sends a real request, so it does more than read: it is also what makes the listed mails
    // claimable. Some tests call it for that effect and drop the result.
    std::vector<std::string> listedIds() {
        const JsonDocument answer = ask(MessageSender::requestMailbox);
        std::vector<std::string> ids;
        for (const JsonValue& mail : JsonHelper::getArray(answer, "mailbox_list")) {
            ids.push_back(JsonHelper::getString(mail, "mailbox_id"));
        }
        return ids;
    }

    // A refused claim comes back as a null document, which the tests use to tell it from a paid
    // one.
    JsonDocument claim(const char* id) { return ask(MessageSender::requestClaimMailboxReward, "reward", id); }
    void claimAllListed() {
        // The ids are gathered before the first claim, so the loop is not disturbed when claimed
        // mails leave the list.
        for (const std::string& id : listedIds()) {
            claim(id.c_str());
        }
    }

    /// The elements of a mail list: reward mails with the ids prefix0, prefix1, …, each paying 1.
    static std::string giftsOfOne(int count, std::string_view prefix = "", std::string_view members = "") {
        std::vector<std::string> mails;
        for (int i = 0; i < count; ++i) {
            // The members text is pasted right before "reward", so it has to end with its own
            // comma. Doubled braces are how fmt writes a single one.
            mails.push_back(fmt::format(
                R"({{"id": "{}{}", "type": "reward", {}"reward": [{{"type": "money", "value": 1}}]}})",
                prefix, i, members));
        }
        return fmt::format("{}", fmt::join(mails, ","));
    }
};

TEST_F(Mailbox, ListsWhatIsValidNowNewestFirst) {
    // At 1000 both ends of the period count as inside: a mail that ends at 1000 and one that
    // starts at 1000 are listed, while 999 and 1001 miss by one. An update mail shows just for a
    // version above the player's 119.
    clock.set(1000);
    SvrUserProfile::setVersionCode(119);
    host.setRemote("function_mailbox_data", R"([
        {"id": "old", "type": "read", "start_at": 100, "end_at": 1000},
        {"id": "new", "type": "function", "data": "shop_table", "start_at": 1000},
        {"id": "update", "type": "update", "data": "120"},
        {"id": "updated", "type": "update", "data": "119"},
        {"id": "early", "type": "read", "start_at": 1001},
        {"id": "late", "type": "read", "end_at": 999},
        {"id": "next version", "type": "read", "version": 2},
        {"id": "ads", "type": "function", "data": "ads_killer"},
        {"id": "no gift", "type": "reward", "reward": []}, 5])");
    EXPECT_THAT(listedIds(), ElementsAre("new", "old", "update"));
    host.setRemote("function_mailbox_enable", false);
    EXPECT_THAT(listedIds(), IsEmpty());
}

TEST_F(Mailbox, ARewardPaysOnceEvenIfTheClaimFileIsLost) {
    EXPECT_TRUE(claim("two").IsNull()) << "not listed yet";
    listedIds();
    EXPECT_EQ(
        json(claim("two")),
        R"({"message_id":45,"mailbox_id":"two","mailbox_type":"reward","bonus_money":30.0,"mailbox_list":[)"
        R"({"mailbox_id":"one","mailbox_type":"reward"},{"mailbox_id":"debt","mailbox_type":"reward"}]})");
    EXPECT_TRUE(claim("two").IsNull());
    // The claim is refused, so the balance stays at 35 instead of falling to 30.
    EXPECT_TRUE(claim("debt").IsNull());
    EXPECT_EQ(money(), 35);

    // The removal must succeed, which proves that the claim had written the file. After the
    // restart the setting is what still knows about the claim.
    ASSERT_EQ(std::remove((engine::files().writablePath() + "/mbcdata").c_str()), 0);
    restart();
    EXPECT_THAT(listedIds(), ElementsAre("one", "debt"));
    claim("one");
    EXPECT_THAT(listedIds(), ElementsAre("debt"));
}

TEST_F(Mailbox, AClaimThatNeverReachedTheFileOutlastsTheNext) {
    listedIds();
    claim("two");
    // Replaces the file with one that lacks reward_two, as if that write had been lost. The claim
    // of the other mail must then bring the missing key along and not drop it.
    GameUtils::writeStringToFileEncode("mbcdata", R"(["reward_older"])");
    claim("one");
    EXPECT_THAT(listedIds(), ElementsAre("debt"));
}

TEST_F(Mailbox, EveryMailPaysOnceWhateverTheLimit) {
    for (const int limit : {10, 100}) {
        SCOPED_TRACE(limit);
        // Three more mails than the limit of remembered claims, so a plain cut to the newest keys
        // would forget some and pay them again in the next round. The limit in the ids keeps the
        // second pass from meeting mails already claimed.
        const int count = limit + 3;
        host.setRemote("function_mailbox_data", "[" + giftsOfOne(count, fmt::format("{}-", limit)) + "]");
        host.setRemote("function_mailbox_checked_limit", limit);
        const double before = money();
        for (int round = 0; round < 3; ++round) {
            claimAllListed();
        }
        EXPECT_EQ(money() - before, count);
        EXPECT_THAT(listedIds(), IsEmpty());
    }
}

TEST_F(Mailbox, ABundledGiftPaysOnceAfterARemoteListComesAndGoes) {
    host.setRemote("function_mailbox_data", "");
    ASSERT_THAT(listedIds(), testing::Contains("first_gift"));
    claim("first_gift");
    const double paid = money();
    host.setRemote("function_mailbox_data", "[" + giftsOfOne(13) + "]");
    // Thirteen claims against a limit of 10 would push out the older key of first_gift if the
    // limit were applied without regard to what may be listed again.
    host.setRemote("function_mailbox_checked_limit", 10);
    claimAllListed();
    host.setRemote("function_mailbox_data", "");
    EXPECT_THAT(listedIds(), testing::Not(testing::Contains("first_gift")));
    EXPECT_EQ(money(), paid + 13);
}

TEST_F(Mailbox, ARemoteGiftPaysOnceAfterItsListGoesAndComesBack) {
    const std::string remote = "[" + giftsOfOne(13) + "]";
    host.setRemote("function_mailbox_data", remote);
    host.setRemote("function_mailbox_checked_limit", 10);
    claimAllListed();
    host.setRemote("function_mailbox_data", "");
    ASSERT_THAT(listedIds(), testing::Contains("first_gift"));
    claim("first_gift");
    // The thirteen remote gifts pay 1 each, which leaves 50,000 for the bundled one.
    EXPECT_EQ(money(), 50'013);

    host.setRemote("function_mailbox_data", remote);
    EXPECT_THAT(listedIds(), IsEmpty());
    claimAllListed();
    EXPECT_EQ(money(), 50'013);
}

TEST_F(Mailbox, TheOldestClaimsOfMailsThatHaveEndedAreForgotten) {
    clock.set(1000);
    host.setRemote("function_mailbox_data", "[" + giftsOfOne(101, "", R"("end_at": 999, )") + R"(,
        {"id": "one", "type": "reward", "end_at": 2000, "reward": [{"type": "money", "value": 100}]},
        {"id": "two", "type": "reward", "reward": [{"type": "money", "value": 30}]},
        {"id": "ended", "type": "reward", "end_at": 999, "reward": [{"type": "money", "value": 5}]}])");
    // There are 3 + 101 = 104 keys before the claim of "two", which adds the 105th. 91 remain, so
    // 14 are dropped: reward_ended and reward_0 to reward_12, the oldest ones whose mail has
    // ended.
    std::vector<std::string> keys{"reward_one", "reward_elsewhere", "reward_ended"};
    for (int i = 0; i < 101; ++i) {
        keys.push_back(fmt::format("reward_{}", i));
    }
    GameUtils::writeStringToFileEncode("mbcdata", JsonHelper::convertStringsToString(keys));
    EXPECT_THAT(listedIds(), ElementsAre("two"));
    claim("two");
    keys = SvrMailbox::getMailboxCheckedList();
    ASSERT_EQ(keys.size(), 91u);
    EXPECT_EQ(keys[0], "reward_one") << "its mail has not ended yet";
    EXPECT_EQ(keys[1], "reward_elsewhere") << "its mail may come back with another list";
    EXPECT_EQ(keys[2], "reward_13");
    EXPECT_EQ(keys.back(), "reward_two");
    // The setting holds just the newest 20 keys, here reward_82 to reward_100 and reward_two,
    // while the file holds the full list.
    EXPECT_EQ(GameUtils::getStringForKeyUserDefault("mailbox_checked"),
              JsonHelper::convertStringsToString(std::span(keys).last(20)));
    EXPECT_THAT(listedIds(), IsEmpty());
}

TEST_F(Mailbox, LocalMailComesFirstAndGoesWhenClaimed) {
    MailboxData mail;
    mail.id = "local";
    mail.type = "reward";
    mail.reward = R"([{"type":"money","value":7}])";
    SvrMailbox::addMailLocal(mail);
    EXPECT_THAT(listedIds(), ElementsAre("local", "two", "one", "debt"));
    claim("local");
    EXPECT_EQ(money(), 7);
    // Claiming removes a local mail from its own file, unlike a listed mail, which stays in its
    // source and is hidden by its key.
    EXPECT_EQ(GameUtils::readStringFromFileDecode("mblocal", ""), "[]");
}

// Uses its own game instead of the fixture, because the settings object has to be replaced before
// the server starts.
TEST(MailboxClaim, ThePaymentIsSavedBeforeTheClaimFileIsWritten) {
    struct WatchedSettings : engine::Settings {
        bool save(const Values& changes) override {
            // The key of the claim and the money must arrive in the same save, at a moment when
            // the file does not exist yet. Were they split, an interruption could leave a payment
            // without its claim. The flag is only ever raised, so later saves do not undo a good
            // one.
            savedInTime |= changes.contains("mailbox_checked") && changes.contains("user_money") &&
                           !engine::files().exists(engine::files().writablePath() + "/mbcdata");
            return true;
        }
        bool savedInTime = false;
    } settings;
    test::HeadlessGame game({.settings = &settings});
    game.startServer();
    MessageSender::requestMailbox();
    MessageSender::requestClaimMailboxReward("reward", "first_gift");
    game.step();
    EXPECT_TRUE(settings.savedInTime);
}

}  // namespace
}  // namespace quav
