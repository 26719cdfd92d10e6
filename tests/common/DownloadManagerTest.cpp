/*
 * Checks that pictures are fetched once, kept on disk and handed to the sprites that asked for
 * them. HeldHttp keeps each completion until a test calls it, so a test decides when an answer
 * comes and what it holds. Each outcome reported to the fixture adds a plus or a minus to
 * `outcomes`.
 */
#include <gtest/gtest.h>

#include "common/DownloadManager.h"
#include "common/ImageCache.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "support/game/HeadlessGame.h"

namespace quav {
namespace {

// Holds each request until the test answers it.
struct HeldHttp : engine::Http {
    // Addresses and completions grow together, so one index names a request in both lists.
    void get(const std::string& url, Completion completion) override {
        urls.push_back(url);
        completions.push_back(std::move(completion));
    }

    std::vector<std::string> urls;
    std::vector<Completion> completions;
};

class DownloadManagerTest : public testing::Test {
protected:
    engine::Handle<engine::Sprite> download() {
        auto* sprite = engine::create<engine::Sprite>();
        const auto note = [this](engine::Sprite*, bool success) { outcomes += success ? '+' : '-'; };
        DownloadManager::getInstance()->downloadImage(sprite, "http://host/a b.png", "", {80, 80}, note,
                                                      this);
        return sprite;
    }

    static engine::HttpResponse picture() { return {true, engine::Image({40, 20}).encodePng()}; }

    // Must stand before `game`, which is given its address: members are built in this order and
    // destroyed in reverse, so the game never outlives it.
    HeldHttp web;
    test::HeadlessGame game{{.http = &web}};
    std::string outcomes;
};

TEST_F(DownloadManagerTest, FetchesAnAddressOnceForAllSpritesAndAllRuns) {
    {
        const auto first = download();
        const auto second = download();
        ASSERT_EQ(web.urls, std::vector<std::string>{"http://host/a%20b.png"});
        web.completions[0](picture());
        EXPECT_EQ(first->boundingBox().size, (engine::Size{80, 80}));
        // The picture is 40 by 20 and is stretched to 80 by 80, so the scales differ: 2 across and
        // 4 down.
        EXPECT_EQ(second->scales(), (engine::Vec2{2, 4}));
    }
    EXPECT_TRUE(engine::files().exists(ImageCache::folder() + "e2111a4318cb93949daabcfb193fafa6.png"));

    game.restart();
    // After the restart the frame is there without a new answer: the picture comes from the stored
    // file, and the count of requests stays at one.
    EXPECT_TRUE(download()->frame());
    EXPECT_EQ(outcomes, "+++");
    EXPECT_EQ(web.urls.size(), 1);
}

TEST_F(DownloadManagerTest, AFailureOrADamagedFileIsFetchedAgain) {
    download();
    // An empty response is a failed request. The next one succeeds but holds no picture, and the
    // third download finds a stored file that cannot be read; each leads to a new request.
    web.completions.back()({});
    download();
    web.completions.back()({true, "no picture"});
    engine::writeFile(ImageCache::folder() + "e2111a4318cb93949daabcfb193fafa6.png", "damaged");
    download();
    web.completions.back()(picture());

    EXPECT_EQ(outcomes, "--+");
    EXPECT_EQ(web.urls.size(), 3);
}

TEST_F(DownloadManagerTest, ALateAnswerReachesNeitherARemovedTargetNorATornDownManager) {
    download();
    DownloadManager::getInstance()->removeHandlerForTarget(this);
    web.completions[0]({});
    download();
    DownloadManager::destroyInstance();
    // The completion outlives the manager that made it, so calling it now must do nothing.
    web.completions[1](picture());

    EXPECT_EQ(outcomes, "");
}

}  // namespace
}  // namespace quav
