// The mailbox, the news and the promoted games, in each of their states.

#include "channel/MessageSender.h"
#include "common/Calendar.h"
#include "common/JsonObject.h"
#include "common/UserData.h"
#include "gallery/Studio.h"
#include "popups/GameCenterPopup.h"
#include "popups/MailboxContentPopup.h"
#include "popups/MailboxPopup.h"
#include "popups/NewsPopup.h"
#include "support/game/SampleNotices.h"

namespace gallery {
namespace {

using namespace quav;
using namespace quav::test;

// Writes one mail as JSON that began age seconds ago and runs for seven more days. The id is the
// same for each mail, so only the type tells them apart.
std::string mail(const std::string& type, const std::string& title, const std::string& content, double age) {
    const double now = GameUtils::now();
    return JsonObject()
        .add("mailbox_id", "1")
        .add("mailbox_type", type)
        .add("mailbox_title", title)
        .add("mailbox_content", content)
        .add("mailbox_start_at", now - age)
        .add("mailbox_end_at", now + 7 * kSecondsPerDay)
        .toString();
}

// The mailbox gets its list before it is shown. A null value stands for no mail at all.
void showMailbox(Studio& studio, const JsonValue& list, const std::string& moment) {
    MailboxPopup* mailbox = boards().createMailboxPopup();
    mailbox->initValue(list, nullptr);
    studio.show(mailbox, moment);
}

const Picture kMailbox("mailbox", everyScreen(), [](Camera& camera) {
    Studio studio(camera);
    showMailbox(studio, JsonValue(), "empty");

    MessageSender::requestMailbox();
    // The received answer is a temporary that lives to the end of this statement, which covers
    // both filling the mailbox and taking its picture.
    showMailbox(studio, JsonHelper::getValue(studio.receive(MessageID::MailboxAnswer), "mailbox_list"),
                "first");
    studio.press("ButtonClose");

    // The key matches the type and id of the second mail below, so the list mixes read and unread.
    UserData::getInstance()->setMailRead({"share_1"});
    // The ages of 90, 9000, 900'000 and 5 seconds come to a minute and a half, two and a half
    // hours, over ten days and a moment, so each is worded in another unit.
    const std::string list = fmt::format(
        "[{}, {}, {}, {}]",
        mail("update", textPair("Cập nhật mẫu", "Sample update"),
             textPair("Dẫn tới kho ứng dụng.", "This leads to the store."), 90),
        mail("share", textPair("Chia sẻ mẫu", "Sample share"),
             textPair("Rủ bạn bè cùng chơi.", "Tell a friend."), 9000),
        mail("unknown", textPair(longText()), textPair(longText()), 900'000), mail("reward", "", "", 5));
    showMailbox(studio, JsonHelper::parseStringToJson(list), "other-kinds");
});

const Picture kLetter("letter", everyScreen(), [](Camera& camera) {
    Studio studio(camera);
    MessageSender::requestMailbox();
    // Kept in a variable because the mailbox is still in use after this statement, when its button
    // is tapped.
    const JsonDocument answer = studio.receive(MessageID::MailboxAnswer);
    MailboxPopup* mailbox = boards().createMailboxPopup();
    mailbox->initValue(JsonHelper::getValue(answer, "mailbox_list"), nullptr);
    mailbox->attach(studio.cleared());
    studio.run(0.5);
    // Searched for below the mailbox, which opens the letter the way a player would.
    studio.tap(*mailbox->descendantByName("ButtonAction"));
    studio.save("welcome");

    MailboxContentPopup* letter = boards().createMailboxContentPopup();
    letter->initValue(longText(), longText());
    studio.show(letter, "long");
});

const Picture kNews("news", everyScreen(), [](Camera& camera) {
    Studio studio(camera);
    // Loads the news before the popup is attached, so that it never appears without content.
    const auto open = [&](const std::string& news) {
        NewsPopup* popup = boards().createNewsPopup();
        popup->loadNews(JsonHelper::parseStringToJson(news));
        popup->attach(studio.cleared());
    };
    open(R"({"data": [)" + newsEntry("Sample game") + "]}");
    studio.save("unclosable", 1.5);

    // The extra members are pasted in front of others and must end with a comma. The image's
    // address lies in a domain reserved for names that never resolve, so the page has to do
    // without its picture.
    open(newsOfTwoPages(
        newsEntry(longText(), R"("price": "$1.99", "ads_image_path": "http://dead.invalid/a.png",)"),
        newsEntry("Sample game")));
    studio.save("two-pages-dead-address", 4.5);
});

const Picture kMoreGames("more-games", everyScreen(), [](Camera& camera) {
    Studio studio(camera);
    studio.show(boards().createGameCenterPopup(), "empty");

    // These two answers decide the status of an entry: one name is the game's own package, and one
    // other counts as installed. They are in place before the popup with the entries is created.
    studio.host.answer("getMyPackageName", "Quav");
    studio.host.handle("isPackageInstalled", [](const HostCall& call) {
        return HostValue(std::get<std::string>(call.arguments.at(0)) == "Sample installed");
    });
    // Five entries for five cases: a plain one, one with a long name and a price, one with a
    // release time far ahead, one installed, and the game itself. The doubled braces are fmt's way
    // of writing a single one.
    studio.host.setRemote(
        "function_game_center_data",
        fmt::format(R"({{"games": [{}, {}, {}, {}, {}]}})", gameEntry("Sample game"),
                    gameEntry(longText(), R"("p": 129.99,)"),
                    gameEntry("Sample to come", R"("rt": 4102444800,)"), gameEntry("Sample installed"),
                    gameEntry("Quav", R"("nau": )" + textPair("icon/crown.png") + ",")));
    studio.show(boards().createGameCenterPopup(), "every-status");
});

}  // namespace
}  // namespace gallery
