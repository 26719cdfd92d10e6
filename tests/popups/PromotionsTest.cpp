// The news and the promoted games.

#include "common/DownloadManager.h"
#include "common/Text.h"
#include "engine/net/CurlHttp.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyFixture.h"
#include "popups/GameCenterPopup.h"
#include "popups/NewsEntry.h"
#include "popups/NewsPopup.h"
#include "support/engine/LoopbackServer.h"
#include "support/engine/RealTime.h"
#include "support/game/SampleNotices.h"

namespace quav::test {
namespace {

using engine::Sprite;
using ::testing::ElementsAre;

constexpr double kMoney = 100'000;

// Entries are spliced in unquoted, so a caller can join several with commas or pass things that
// are no entries at all, such as "7, null, {}".
std::string newsOf(const std::string& entries) {
    return R"({"min_match_count": 0, "data": [)" + entries + "]}";
}

// Takes the host as an argument because it serves both the News fixture, which is a game itself,
// and PromotedPictures, which holds one. Both call it before launching, since the popup comes up
// by itself with the lobby.
void configureNews(ScriptedHost& host, const std::string& news) {
    host.setRemote("function_news_popup_enable", true);
    host.setRemote("function_news_popup_data", news);
}

class News : public LobbyFixture {
protected:
    // Returns two seconds after the lobby has opened.
    void launchWith(const std::string& news) {
        configureNews(host, news);
        launchToQuietLobby(kMoney);
    }
};

// The ratios lay the entries end to end on a scale from 0 to 100, and the draw picks those whose
// stretch it falls in. With 0.25 and 0.75, "a" covers 0 to 25 and "b" 25 to 100; both ends count,
// so a draw of exactly 25 picks both. Two quarters reach up to 50, so 60 picks nothing. The
// unshowable entries are drawn at 0, which lies in the first entry's stretch, so that their defect
// is what keeps them out.
TEST_F(News, TheDrawPicksTheEntriesThatCanBeShown) {
    startOnEmptyScene();
    const std::string quarter = newsEntry("a", R"("appear_ratio": 0.25,)");
    const std::string split = quarter + "," + newsEntry("b", R"("appear_ratio": 0.75,)");
    const struct {
        std::string entries;
        double draw;
        std::vector<std::string> names;
    } cases[] = {
        {newsEntry("a"), 99.9, {"a"}},
        {split, 24.9, {"a"}},
        {split, 25, {"a", "b"}},
        {split, 25.1, {"b"}},
        {quarter + "," + quarter, 60, {}},
        {newsEntry("a", R"("type": 1,)"), 0, {}},
        {newsEntry(""), 0, {}},
        {newsEntry("a", R"("bundle_id": 5,)"), 0, {}},
        {newsEntry("a", R"("icon_image_path": "",)"), 0, {}},
        {newsEntry("a", R"("ads_image_local_path": "missing.png",)"), 0, {}},
        {"7, null, {}", 0, {}},
    };
    for (const auto& [entries, draw, expected] : cases) {
        std::vector<std::string> names;
        for (const NewsEntry& entry : pickNews(JsonHelper::parseStringToJson(newsOf(entries)), draw)) {
            names.push_back(entry.name);
        }
        EXPECT_EQ(names, expected) << entries << " at " << draw;
    }
}

// For the first seconds neither Back nor a tap outside dismisses the popup, and there is no close
// button. Once the button has appeared, a tap outside works as well.
TEST_F(News, ItCannotBeClosedAtFirstAndComesOnceADay) {
    launchWith(newsOf(newsEntry("Sample")));
    EXPECT_EQ(textOf("text_price"), text(TextId::Free));
    // A single page needs no dots.
    EXPECT_FALSE(shown("panel_indicator"));
    pressKey(engine::Key::Back);
    tap(engine::Vec2{5, 5});
    run(0.5);
    ASSERT_TRUE(shown<NewsPopup>());
    EXPECT_FALSE(shown("ButtonClose"));

    run(2.5);
    EXPECT_TRUE(shown("ButtonClose"));
    tap(engine::Vec2{5, 5});
    run(0.5);
    EXPECT_FALSE(shown<NewsPopup>());

    // The restart falls on the same day, so the news must not come again.
    relaunchToLobby();
    run(2);
    EXPECT_FALSE(shown<NewsPopup>());
}

TEST_F(News, ASwipeTurnsThePageWhoseButtonLeadsToItsApp) {
    launchWith(newsOfTwoPages(newsEntry("First"), newsEntry("Second", R"("bundle_id": "second",)")));
    // The dots are tagged by page number. Full opacity marks the current page and 100 the other
    // one, so a swipe to the left has to swap the two values.
    const auto dots = [] {
        const engine::Node* strip = shown("panel_indicator");
        return std::vector{strip->childByTag(0)->opacity(), strip->childByTag(1)->opacity()};
    };
    EXPECT_THAT(dots(), ElementsAre(255, 100));
    drag({800, 400}, {250, 400});
    run(1);
    EXPECT_THAT(dots(), ElementsAre(100, 255));

    press("ButtonAction");
    // The button belongs to the page swiped to: it names the second entry's bundle_id, and the
    // popup closes behind it.
    EXPECT_THAT(toldHost("openAnotherAppInStore"), ElementsAre("second"));
    EXPECT_FALSE(shown<NewsPopup>());
}

TEST_F(News, NewsWithNothingToShowLeavesTheLobbyAlone) {
    launchWith(newsOf(newsEntry("Sample", R"("type": 3,)")));
    EXPECT_FALSE(hasPopup());
}

// Lists the promoted games with a scripted host. The host's answers decide a game's status: the
// package "own" is this game, "installed" is on the device, and the others are not.
class MoreGames : public LobbyFixture {
protected:
    void launchWith(const std::string& list) {
        host.setRemote("function_game_center_data", list);
        host.answer("getMyPackageName", "own");
        host.handle("isPackageInstalled", [](const HostCall& call) {
            return HostValue(std::get<std::string>(call.arguments.at(0)) == "installed");
        });
        launchToQuietLobby(kMoney);
    }

    // The nodes of that name, cell by cell.
    static std::vector<engine::Node*> inCells(std::string_view name) {
        // shownNodes() starts with the topmost node, which is in the last cell, so the matches are
        // reversed to follow the list.
        std::vector<engine::Node*> nodes = shownNodes();
        std::erase_if(nodes, [&](engine::Node* node) { return node->name() != name; });
        std::ranges::reverse(nodes);
        return nodes;
    }
    static std::vector<std::string> texts(std::string_view name) {
        std::vector<std::string> found;
        for (engine::Node* node : inCells(name)) {
            // A cast to a reference throws if the node is no text, so a wrong name cannot slip
            // through as an empty result.
            found.push_back(dynamic_cast<engine::Text&>(*node).text());
        }
        return found;
    }
};

// Games to be installed come first, in the order of the configuration, then the coming, the
// installed and the running one. A tap on the coming or the running game must not reach the host.
TEST_F(MoreGames, GamesAreListedByStatusAndOnlyThoseToBeHadCanBeOpened) {
    launchWith(fmt::format(R"({{"version": 4, "games": [{}, {}, {}, {}, {}]}})", gameEntry("own"),
                           gameEntry("installed", R"("l": "https://example.org/i",)"),
                           gameEntry("soon", R"("rt": 4102444800,)"), gameEntry("plain", R"("p": 1.5,)"),
                           gameEntry("linked", R"("l": "https://example.org/l",)")));
    // Opening the list once puts its marker out.
    EXPECT_TRUE(isMarked("ButtonGameCenter"));
    press("ButtonGameCenter");
    EXPECT_FALSE(isMarked("ButtonGameCenter"));

    EXPECT_THAT(texts("LabelName"), ElementsAre("plain", "linked", "soon", "installed", "own"));
    EXPECT_THAT(texts("LabelStatus"),
                ElementsAre(text(TextId::GameInstall), text(TextId::GameInstall),
                            text(TextId::GameComingSoon), text(TextId::GameOpen), text(TextId::GamePlaying)));
    EXPECT_EQ(texts("LabelPrice")[0], "1.50");
    EXPECT_EQ(texts("LabelPrice")[1], text(TextId::Free));

    // The button and the name have to behave alike. Calls are cleared between the two, so that
    // each round is compared on its own. "installed" has a link as well, yet it is opened by its
    // package name; the link counts for a game still to be installed.
    for (const char* part : {"BtnStatus", "LabelName"}) {
        host.clearCalls();
        for (engine::Node* node : inCells(part)) {
            tap(*node);
        }
        EXPECT_THAT(toldHost("openAnotherAppInStore"), ElementsAre("plain", "installed")) << part;
        EXPECT_THAT(toldHost("openAnotherAppInStoreByLink"), ElementsAre("https://example.org/l")) << part;
    }
}

// Even the bare 7 gets a cell, with an empty name like the one whose fields have the wrong types.
// The third name is returned whole by text() although its label is cut short on screen.
TEST_F(MoreGames, AnOddListShowsWhatItCan) {
    launchWith(R"({"games": [7, {"nn": "no pair", "pi": 3, "p": 1e300, "nau": []}, )" +
               gameEntry(longText(), R"("nau": )" + textPair("missing.png") + ",") + "]}");
    press("ButtonGameCenter");
    EXPECT_THAT(texts("LabelName"), ElementsAre("", "", longText()));
    EXPECT_TRUE(shown<engine::Text>("LabelName")->label().isShortened());
    press("ButtonClose");

    // Changed while the game runs: the list is read again at each opening, and unreadable JSON
    // counts as an empty one.
    host.setRemote("function_game_center_data", "{not JSON");
    press("ButtonGameCenter");
    EXPECT_TRUE(shown("LabelEmpty"));
}

// A game with a real network, on which one picture is to be had and one is not.
class PromotedPictures : public ::testing::Test {
protected:
    PromotedPictures() {
        server.serve("/good.png", engine::Image({8, 8}).encodePng());
        server.serve("/bad.png", "gone", 500);
    }

    // The sprites were asked to show the good and the bad picture.
    void expectGoodAndPlaceholder(const Sprite& good, const Sprite& bad) {
        const engine::SpriteFrame* placeholder = engine::spriteFrames().find(kGamePlaceholder);
        // Joins the transfer of the bad picture, or repeats it, to learn when that has failed.
        bool hasFailed = false;
        DownloadManager::getInstance()->downloadImage(
            engine::create<Sprite>(), server.url("/bad.png"), {}, {1, 1},
            [&](auto&&...) { hasFailed = true; }, this);
        // The transfers are real, so frames are stepped until both outcomes are in. Checking the
        // bad sprite any earlier would prove nothing, as it starts out with the placeholder too.
        ASSERT_TRUE(
            engine::testing::stepUntil(game, [&] { return hasFailed && good.frame() != placeholder; }));
        EXPECT_EQ(bad.frame(), placeholder);
        // One request is enough for the good picture, also when the popup was opened twice.
        EXPECT_EQ(server.requestCount("/good.png"), 1);
    }

    // The order matters: the game keeps a pointer to the network client, so it is built after the
    // client and destroyed before it.
    engine::testing::LoopbackServer server;
    engine::CurlHttp http;
    RunningGame game{{.http = &http}};
};

TEST_F(PromotedPictures, OfTheNewsArriveOrLeaveThePlaceholder) {
    configureNews(game.host, newsOf(newsEntry(
                                 "Sample", fmt::format(R"("ads_image_path": "{}", "icon_image_path": "{}",)",
                                                       server.url("/good.png"), server.url("/bad.png")))));
    game.launchToQuietLobby(kMoney);
    const auto spriteIn = [](const char* panel) -> const Sprite& {
        // The picture is the last child added to its panel.
        return dynamic_cast<const Sprite&>(*RunningGame::shown(panel)->children().back());
    };
    expectGoodAndPlaceholder(spriteIn("panel_left"), spriteIn("panel_right"));
    // The picture is 8 pixels wide and has to be scaled to the frame meant for it.
    EXPECT_NEAR(spriteIn("panel_left").boundingBox().size.width,
                RunningGame::shown("panel_left")->childByName("image_ads")->size().width, 0.1);
}

TEST_F(PromotedPictures, OfTheGamesArriveOrLeaveThePlaceholder) {
    // A third picture that hangs, to show that it does not hold up the other two.
    server.stall("/late.png");
    const auto entry = [&](const std::string& name) {
        return gameEntry(name, R"("nau": )" + textPair(server.url("/" + name + ".png")) + ",");
    };
    game.host.setRemote("function_game_center_data", fmt::format(R"({{"games": [{}, {}, {}]}})",
                                                                 entry("good"), entry("bad"), entry("late")));
    game.launchToQuietLobby(kMoney);
    game.press("ButtonGameCenter");
    // Closing right away leaves the transfers running without their sprites. The second opening
    // must still get the pictures, and without asking for the good one again.
    game.press("ButtonClose");
    game.press("ButtonGameCenter");

    std::vector<const Sprite*> icons;
    for (engine::Node* node : RunningGame::shownNodes()) {
        // The topmost nodes come first, so the first three matches are the popup's, from the last
        // cell up; any lower down are ignored. Inserting at the front restores the order of the
        // list.
        if (node->name() == "SpriteAvatar" && icons.size() < 3) {
            icons.insert(icons.begin(), dynamic_cast<Sprite*>(node));
        }
    }
    ASSERT_EQ(icons.size(), 3u);
    expectGoodAndPlaceholder(*icons[0], *icons[1]);
}

}  // namespace
}  // namespace quav::test
