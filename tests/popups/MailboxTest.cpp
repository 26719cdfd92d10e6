/*
 * Drives the mailbox through the lobby's own buttons and reads the outcome from the nodes on
 * screen, the host's recorded calls and the player's money. Mail arrives in one of two ways:
 * openWith() configures it on the host, launches and presses the mail button, while other tests
 * post a ready-made MailboxAnswer, which brings the popup up without that button. Configured mail
 * is listed with the later start_at first; a posted list keeps its order. The last test leaves the
 * popup aside and checks the wording of ages and expiry dates directly.
 */
#include <cstdio>

#include "common/Calendar.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyFixture.h"
#include "popups/MailTimes.h"
#include "popups/MailboxPopup.h"
#include "popups/RewardPopup.h"
#include "support/game/SampleNotices.h"
#include "support/game/Shortcuts.h"
#include "support/game/TimeZone.h"

namespace quav::test {
namespace {

using engine::Text;
using ::testing::ElementsAre;

constexpr double kMoney = 100'000;

class Mailbox : public LobbyFixture {
protected:
    // Opens the mailbox on that configured mail.
    void openWith(const std::string& mails) {
        // The text is spliced between the brackets as it stands, so several mails are passed as
        // JSON objects joined by commas.
        host.setRemote("function_mailbox_data", "[" + mails + "]");
        launchToQuietLobby(kMoney);
        press("ButtonMail");
    }

    // Looks the list up again at each call, because tests close and reopen the mailbox in between.
    // The mailbox has to be open.
    static const auto& rows() { return shown<engine::ListView>("ListViewContent")->items(); }
    // For each row, whether it shows that node.
    static std::vector<bool> rowsShowing(std::string_view name) {
        // Hidden nodes yield an entry too, so the length of the result also counts the rows:
        // ElementsAre(false) after a claim says that one row is left.
        std::vector<bool> showing;
        for (engine::Node* row : rows()) {
            showing.push_back(row->descendantByName(name)->isVisible());
        }
        return showing;
    }
};

// Both mails carry the id "a" and differ in type. Reading the letter must put out its own mark and
// leave the gift's lit, so the id alone does not identify a mail.
TEST_F(Mailbox, ALetterIsReadAndAGiftClaimedOnceAlsoAcrossARestart) {
    openWith(fmt::format(R"({{"id": "a", "type": "read", "start_at": 2, "title": {}, "full_content": {}}},
        {{"id": "a", "type": "reward", "start_at": 1, "reward": [{{"type": "money", "value": 5000}}]}})",
                         textPair("Chào", "Hello"), textPair("Nội dung", "The letter")));
    EXPECT_THAT(rowsShowing("ImageNotify"), ElementsAre(true, true));
    EXPECT_EQ(textOf("LabelMoney"), "+5K");

    press("ButtonAction");
    EXPECT_EQ(textOf("TextTitle"), "Chào");
    EXPECT_EQ(textOf("TextContent"), "Nội dung");
    press("ButtonClose");
    press("ButtonClose");
    press("ButtonMail");
    EXPECT_THAT(rowsShowing("ImageNotify"), ElementsAre(false, true));

    // An impatient second tap, before the answer to the first has arrived.
    const engine::Node& claim = *shown("ButtonClaim");
    tap(claim);
    tap(claim);
    run(0.3);
    press("ButtonGetGold");
    // The first reward has just been taken; another one here would mean that both taps had been
    // paid.
    EXPECT_FALSE(shown<RewardPopup>());
    EXPECT_THAT(rowsShowing("ButtonClaim"), ElementsAre(false));
    press("ButtonClose");
    EXPECT_FALSE(isMarked("ButtonMail"));
    expectMoney(kMoney + 5000);

    // The letter is still listed after the restart, so the configuration is unchanged, and the
    // gift stays away because its claim was remembered.
    relaunchToLobby();
    run(2);
    expectMoney(kMoney + 5000);
    press("ButtonMail");
    EXPECT_THAT(rowsShowing("ButtonClaim"), ElementsAre(false));
    EXPECT_THAT(rowsShowing("ImageNotify"), ElementsAre(false));
}

TEST_F(Mailbox, TheMarkerGoesOutWithAGiftWhoseClaimIsAnsweredOnceTheMailboxHasGone) {
    openWith(R"({"id": "g", "type": "reward", "start_at": 2, "reward": [{"type": "money", "value": 5000}]},
                {"id": "s", "type": "function", "data": "shop_table", "start_at": 1})");
    // The shortcut closes the mailbox before the claim's answer comes.
    tapInOneFrame(*rows()[0]->descendantByName("ButtonClaim"));
    tapInOneFrame(*rows()[1]->descendantByName("ButtonAction"));
    step();
    // The marker is sampled twice on the way, but these readings are just printed. What the test
    // fixes is the state at rest.
    const bool markedWhenGone = isMarked("ButtonMail");
    run(0.5);
    const bool markedOnAnswer = isMarked("ButtonMail");
    press("ButtonGetGold");
    run(1);
    std::printf(
        "the mail marker: %s in the frame the mailbox goes, %s once the claim is answered, %s at rest\n",
        markedWhenGone ? "on" : "off", markedOnAnswer ? "on" : "off", isMarked("ButtonMail") ? "on" : "off");
    EXPECT_FALSE(shown<MailboxPopup>());
    EXPECT_FALSE(isMarked("ButtonMail"));
    expectMoney(kMoney + 5000);
}

TEST_F(Mailbox, SaysItIsEmptyOnceTheLastGiftIsClaimed) {
    openWith(R"({"id": "a", "type": "reward", "reward": [{"type": "money", "value": 5000}]})");
    EXPECT_FALSE(shown("LabelEmpty"));
    press("ButtonClaim");
    press("ButtonGetGold");
    EXPECT_TRUE(shown("LabelEmpty"));
}

TEST_F(Mailbox, EachShortcutLeadsToItsBoardAndClosesTheMailbox) {
    // Two shortcuts may share a board. An empty optional stands for a shortcut that opens none;
    // the mailbox must close for it all the same.
    const std::pair<const char*, std::optional<BoardID>> shortcuts[] = {
        {"play", BoardID::LobbyTicketFlight},    {"quick_play", BoardID::LobbyTicketFlight},
        {"shop_table", BoardID::LobbyShopTable}, {"game_center", BoardID::GameCenter},
        {"leader_board", BoardID::Leaderboard},  {"unknown", std::nullopt}};
    host.answer("havePlayGameService", true);
    host.answer("isPlayGameServiceSignedIn", true);
    launchToQuietLobby(kMoney);
    for (const auto& [data, board] : shortcuts) {
        SCOPED_TRACE(data);
        std::vector<JsonObject> list(1);
        list[0].add("mailbox_type", "function").add("mailbox_data", data);
        deliver(makeMessage(MessageID::MailboxAnswer).add("mailbox_list", list));
        press("ButtonAction");
        EXPECT_FALSE(shown<MailboxPopup>());
        auto* opened = shown<InterfacePopupBoard>();
        // Stops on a mismatch, so that below an opened popup implies a board and the optional is
        // not read while empty.
        ASSERT_EQ(opened != nullptr, board.has_value());
        if (opened) {
            EXPECT_EQ(opened->parent()->childByTag(*board), opened);
            // Closed again so that the next round cannot mistake this board for its own.
            opened->close(true);
        }
    }
}

TEST_F(Mailbox, SharingLeavesItOpenAndUpdatingClosesIt) {
    host.setRemote("function_share_game_json_data", R"({"data": "https://example.org/q"})");
    openWith(R"({"id": "s", "type": "share", "start_at": 1},
                {"id": "u", "type": "update", "data": "990000", "start_at": 2})");
    press("ButtonAction");
    ASSERT_EQ(host.count("shareDataToMessenger"), 1);
    EXPECT_EQ(std::get<std::string>(host.calls("shareDataToMessenger")[0].arguments.at(1)),
              text(TextId::ShareMessage, "Quav", "https://example.org/q"));

    // press() takes the topmost node of a name, which was the share in the lower row. The update
    // comes first by its later start_at and is reached through its row.
    tap(*rows()[0]->descendantByName("ButtonAction"));
    EXPECT_EQ(host.count("openAppInStore"), 1);
    EXPECT_FALSE(hasPopup());
}

TEST_F(Mailbox, OddMailShowsWhatItCanInsideItsRow) {
    launchToQuietLobby(kMoney);
    deliver(makeMessage(MessageID::MailboxAnswer).add("mailbox_list", "no list"));
    EXPECT_TRUE(shown("LabelEmpty"));

    // Five entries, each odd in its own way: overlong texts, a title that is no language pair,
    // rewards cut off in mid-JSON, an unknown type with a numeric id, and an empty object. Each
    // still gets a row.
    std::vector<JsonObject> list(5);
    list[0].add("mailbox_type", "read").add("mailbox_title", textPair(longText()));
    list[0].add("mailbox_content", textPair(longText())).add("mailbox_full_content", textPair(longText()));
    list[1].add("mailbox_type", "read").add("mailbox_title", "no pair").add("mailbox_end_at", 1e300);
    list[2].add("mailbox_type", "reward").add("mailbox_rewards", R"([{"type": "gems", "value": 5}, 7)");
    list[3].add("mailbox_type", "parcel").add("mailbox_id", 4).add("mailbox_start_at", 1e300);
    deliver(makeMessage(MessageID::MailboxAnswer).add("mailbox_list", list));

    EXPECT_FALSE(shown("LabelEmpty"));
    // Row 1 is a letter too, but without full content it has nothing to open and so no button. Row
    // 2 keeps its claim button although its rewards cannot be parsed, and shows no reward panel.
    EXPECT_THAT(rowsShowing("ButtonAction"), ElementsAre(true, false, false, false, false));
    EXPECT_THAT(rowsShowing("ButtonClaim"), ElementsAre(false, false, true, false, false));
    EXPECT_FALSE(shown("PanelReward"));
    for (const char* name : {"TextTitle", "TextContent"}) {
        EXPECT_TRUE(engine::findNode<Text>(rows()[0], name)->label().isShortened()) << name;
    }

    // The text that the row cuts short is given whole in the letter, which scrolls instead.
    press("ButtonAction");
    EXPECT_FALSE(shown<Text>("TextContent")->label().isShortened());
    EXPECT_GT(shown<engine::ListView>("ListViewLetter")->maxOffset(), 0);
}

TEST(MailTimes, AreWordedInTheLargestUnitAndByTheLocalCalendar) {
    // The game's clock stands at 12:00 UTC on 2025-06-15. Six hours on, it is 01:00 on the 16th at
    // UTC+7, while a date worded in UTC would still read the 15th.
    const TimeZone zone("Asia/Ho_Chi_Minh");
    HeadlessGame game;
    game.startServer();
    TextManager::getInstance()->setLanguageType(Language::English);
    const double now = GameUtils::now();

    // Pairs on either side of each change of unit or number. Units are cut off, not rounded: 119
    // seconds are 1 minute, 172799 seconds are 1 day. An age of -1 is a mail from the future,
    // which gets no wording.
    const std::pair<int, const char*> ages[] = {{-1, ""},
                                                {1, "1 second ago"},
                                                {59, "59 seconds ago"},
                                                {119, "1 minute ago"},
                                                {120, "2 minutes ago"},
                                                {3599, "59 minutes ago"},
                                                {3600, "1 hour ago"},
                                                {86399, "23 hours ago"},
                                                {172799, "1 day ago"},
                                                {172800, "2 days ago"}};
    for (const auto& [age, wording] : ages) {
        EXPECT_EQ(mailAgeText(now - age), wording);
    }
    EXPECT_EQ(mailAgeText(0), "");
    EXPECT_EQ(mailExpiryText(0), "");
    // 18:00 UTC, which is already tomorrow there.
    EXPECT_EQ(mailExpiryText(now + 6 * kSecondsPerHour), "Expires 2025-06-16");
}

}  // namespace
}  // namespace quav::test
