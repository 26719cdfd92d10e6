/*
 * Checks how scenes preload, replace each other and fade, and that popup boards can be built and
 * removed by id. The preloading tests put a scene of their own in the splash's place and have it
 * note its reports in the fixture; the others work on the real lobby.
 */
#include <gmock/gmock.h>

#include "channel/MessageSender.h"
#include "common/ResourcesManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Stage.h"
#include "lobby/LobbyScene.h"
#include "support/game/RunningGame.h"
#include "ui/base/BoardManager.h"
#include "ui/base/InterfacePopupBoard.h"

namespace quav::test {
namespace {

using testing::ElementsAre;

// Serves as the sign that the sheets are loaded: the cache finds this frame only from then on.
constexpr const char* kFrame = "ui/ImagesCommon/avatar_alpha.png";

// Notes each report of its preloading, and whether the sheets were there by then.
class PreloadingScene : public InterfaceScene {
public:
    explicit PreloadingScene(std::vector<std::string>* reports) : _reports(reports) {}

    void onLoadResourcesSyncDone() override { note("sync"); }
    void onLoadResourcesAsyncDone() override { note("async"); }
    SceneID getSceneID() const override { return SceneID::Splash; }

private:
    void note(const std::string& report) {
        _reports->push_back(engine::spriteFrames().find(kFrame) ? report + " with sheets" : report);
    }

    // Belongs to the fixture, so the reports can still be read when the scene is gone.
    std::vector<std::string>* _reports;
};

class ScenesTest : public testing::Test, public RunningGame {
protected:
    // Enters in place of the splash, and so loads the splash's list.
    PreloadingScene* preload() {
        scenes().openScene(SceneID::Splash);
        engine::Scene& scene = showEmptyScene();
        auto* layer = engine::create<PreloadingScene>(&reports);
        scene.addChild(layer);
        return layer;
    }

    static SceneManager& scenes() { return *SceneManager::getInstance(); }

    std::vector<std::string> reports;
};

TEST_F(ScenesTest, PreloadingEndsOnceEvenIfAFileIsMissing) {
    // Neither file can be loaded as a resource, yet both must count as finished, or the
    // asynchronous report would never come. Only the first is reported as missing.
    for (const char* file : {"missing.png", "neither picture nor sound.txt"}) {
        ResourcesManager::getInstance()->addResourceToScene(SceneID::Splash, file,
                                                            ResourcesDefine::LoadingType::Async);
    }
    preload();
    // The synchronous report has come before any time has passed, and without the sheets, which
    // arrive with the asynchronous part.
    EXPECT_THAT(reports, ElementsAre("sync"));
    run(1);
    EXPECT_THAT(reports, ElementsAre("sync", "async with sheets"));
    EXPECT_THAT(takeMissingAssets(), ElementsAre("missing.png"));
}

TEST_F(ScenesTest, ASceneThatIsGoneHearsNoMoreOfItsPreloading) {
    preload()->removeFromParent();
    // Lets go of the removed scene now, before the loading gets time to finish; a report to it
    // after this would reach a dead object.
    engine::releaseFrameObjects();
    run(1);
    EXPECT_THAT(reports, ElementsAre("sync"));
}

TEST_F(ScenesTest, AnUnknownIdChangesNothingAndAKnownOneFadesIn) {
    launchToQuietLobby();
    // No scene has this id, so the lobby must stay current and no fade may begin.
    scenes().openScene(SceneID{3});
    EXPECT_EQ(scenes().getCurrentSceneID(), SceneID::Lobby);
    EXPECT_FALSE(engine::stage().isChangingScene());

    scenes().openScene(SceneID::Lobby);
    // The two checks enclose the length of the fade: still going at 0.35 s, over at 0.45 s.
    run(0.35);
    EXPECT_TRUE(engine::stage().isChangingScene());
    run(0.1);
    EXPECT_FALSE(engine::stage().isChangingScene());
}

TEST_F(ScenesTest, ScenesThatWereOvertakenHearNoAnswers) {
    launchToQuietLobby();
    scenes().openScene(SceneID::Lobby);
    // Lets the first fade get under way, so that the second opening interrupts it; the third
    // follows without a frame in between.
    run(0.1);
    scenes().openScene(SceneID::Lobby);
    scenes().openScene(SceneID::Lobby);
    waitForScene(SceneID::Lobby);

    MessageSender::requestBonusMoneyWatchVideo();
    step();
    // An overtaken lobby that still listened would record the same gold again, and the count would
    // exceed 1.
    EXPECT_EQ(host.count("logGetMoneyWatchVideo"), 1);
}

TEST_F(ScenesTest, EveryBoardIsBuiltByItsIdAndRemovedByIt) {
    launchToQuietLobby();
    auto* lobby = shown<LobbyScene>();
    int built = 0;
    for (int id = 1000; id < 1100; ++id) {
        // The handle is used again after the removal, when the lobby has let go of the board.
        if (const engine::Handle<InterfacePopupBoard> board =
                BoardManager::getInstance()->createBoard(BoardID{id})) {
            ++built;
            board->attach(lobby);
            lobby->removePopup(id);
            // Leaves the board time to close before its parent is checked.
            run(0.5);
            EXPECT_FALSE(board->parent()) << id;
        }
    }
    // Guards the loop against passing because nothing was built; a board added or dropped in this
    // range of ids changes the number.
    EXPECT_EQ(built, 19);
}

}  // namespace
}  // namespace quav::test
