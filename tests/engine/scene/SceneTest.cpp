/*
 * Checks the life of nodes and scenes: transforms, entering and leaving, scene changes, input
 * order and the order of work within a frame. Witness nodes append their name and a mark to one
 * shared string, and a test compares that string with the expected sequence. The marks are +
 * enter, - exit, ~ destroyed, v touch began, ^ ended, x cancelled, k key and u update. Scene
 * changes and the freeing of removed nodes wait for a step, so where a test steps or calls take()
 * is part of what it checks.
 */
#include <thread>

#include "engine/action/Actions.h"
#include "engine/base/TaskQueue.h"
#include "engine/input/Input.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

// Writes its name and a mark into a shared trace for everything that happens to it.
class Witness : public Scene {
public:
    // Observing by default, so that input passes on to the nodes below.
    Witness(std::string name, std::string& trace, TouchMode mode = TouchMode::Observe) : _trace(trace) {
        setName(std::move(name));
        setTouchMode(mode);
        setKeysEnabled(true);
    }
    ~Witness() override { note("~"); }

    bool onTouchBegan(const Touch&) override { return note("v"); }
    void onTouchEnded(const Touch&) override { note("^"); }
    void onTouchCancelled(const Touch&) override { note("x"); }
    void onKeyReleased(KeyEvent& event) override {
        note("k");
        // For keys, which have no swallowing of their own here, the touch mode decides whether the
        // event stops at this node.
        if (touchMode() == TouchMode::Swallow) {
            event.stopPropagation();
        }
    }
    void update(float) override { note("u"); }

    // Runs at the next exit only.
    std::function<void()> atExit;

private:
    void onEnter() override { note("+"); }
    void onExit() override {
        note("-");
        // The handler is taken out before it is called, because it may move this node and so cause
        // another exit.
        if (const auto handler = std::exchange(atExit, nullptr)) {
            handler();
        }
    }
    bool note(const char* mark) {
        _trace += name() + mark + " ";
        return true;
    }

    std::string& _trace;
};

struct Trace {
    // Empties the trace, so that each check sees only what happened since the last.
    std::string take() { return std::exchange(trace, {}); }
    std::string trace;
};

// The trace is a base so that it outlives the engine's nodes.
class SceneTest : public Trace, public testing::EngineTest {
protected:
    Witness* witness(const char* name, TouchMode mode = TouchMode::Observe) {
        return create<Witness>(name, trace, mode);
    }
};

TEST_F(SceneTest, TransformsFollowAnchorScaleAndClockwiseRotation) {
    Node* parent = addToScene();
    parent->setSize({100, 50});
    parent->setAnchor(kAnchorCenter);
    parent->setPosition({200, 200});
    parent->setScale(2);
    parent->setRotation(90);

    // The point lies 25 above the centre; doubled and turned clockwise it is 50 to the right, at
    // 250, 200. The width of 100 becomes a height of 200, so the box reaches from y 100 to 300 but
    // only from x 150 to 250.
    const Vec2 topMiddle = parent->toWorld({50, 50});
    EXPECT_NEAR(topMiddle.x, 250, 1e-3);
    EXPECT_NEAR(topMiddle.y, 200, 1e-3);
    EXPECT_NEAR(parent->worldBox().size.height, 200, 1e-3);
    EXPECT_TRUE(parent->containsWorldPoint({200, 295}));
    EXPECT_FALSE(parent->containsWorldPoint({295, 200}));
    // At scale 0 the node has no area, and not even its own position is inside.
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({200, 200}));
}

TEST_F(SceneTest, ARemovedNodeLivesToTheEndOfTheFrameAndOrphansItsChildren) {
    Node* parent = witness("a");
    const Handle<Node> child = create<Node>();
    parent->addChild(child);
    scene.addChild(parent);
    step();
    // A node that was given no tag is not found under 0.
    EXPECT_EQ(scene.childByTag(0), nullptr);

    parent->removeFromParent();
    // The second removal does nothing. The raw pointer is still good, as the node is freed only in
    // the step below.
    parent->removeFromParent();
    EXPECT_EQ(take(), "a+ a- ");
    step();
    EXPECT_EQ(take(), "a~ ");
    // The handle keeps the child alive, and it must not point to the freed parent.
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(SceneTest, ANodeThatAnExitHandlerMovesStaysWhereItWasPut) {
    Node* refuge = addToScene();
    Node* room = addToScene();
    Witness* leaver = witness("leaver");
    Node* sibling = create<Node>();
    Node* child = create<Node>();
    leaver->addChild(child);
    room->addChild(leaver);
    room->addChild(sibling);
    // Runs in the middle of removeAllChildren and takes away both the node that is leaving and a
    // sibling that may not have been reached yet.
    leaver->atExit = [&] {
        refuge->addChild(leaver);
        refuge->addChild(sibling);
    };

    room->removeAllChildren();
    EXPECT_TRUE(room->children().empty());
    EXPECT_EQ(refuge->children().size(), 2);
    EXPECT_TRUE(child->isOnStage());

    // Adding the node to the scene takes it out of the refuge first, and that exit puts it into
    // the room. The move made by the handler wins over the one under way.
    leaver->atExit = [&] { room->addChild(leaver); };
    scene.addChild(leaver);
    EXPECT_EQ(leaver->parent(), room);
    EXPECT_EQ(scene.childByName("leaver"), nullptr);
}

TEST_F(SceneTest, ASceneThatIsOvertakenIsFreedAndTheRunningOneIsNotChangedForItself) {
    Witness* overtaken = witness("overtaken");
    // The action holds a handle to its own node, a cycle that must be broken for the node to be
    // freed.
    overtaken->run(call([self = Handle<Node>(overtaken)] {}));
    stage().showScene(overtaken);
    stage().showScene(witness("shown"));
    step();
    stage().showScene(stage().runningScene(), 0.1f);
    run(1);

    // The overtaken scene never entered, so it has no + or -. Showing the running scene again
    // leaves no mark either.
    EXPECT_EQ(take(), "shown+ overtaken~ ");
}

TEST_F(SceneTest, ClearingTheStageLetsGoOfWhatWaitsWhileTheEngineIsStillThere) {
    // The queued task and the load each own a node through their capture. No step follows, so only
    // clearing the stage can let go of them.
    runOnEngineThread([held = Handle<Node>(witness("task"))] {});
    textures().preloadInBackground("any.png", [held = Handle<Node>(witness("load"))](Texture*) {});

    Engine::current().clearStage();

    EXPECT_EQ(take(), "task~ load~ ");
}

TEST_F(SceneTest, InputGoesTopmostFirstUntilItIsSwallowed) {
    Node* parent = witness("parent");
    // A negative z puts this child behind its parent, so input reaches it after the parent.
    parent->addChild(witness("behind", TouchMode::Swallow), -1);
    parent->addChild(witness("first"));
    parent->addChild(witness("last"));
    scene.addChild(parent, 1);
    scene.addChild(witness("covered"), 0);
    // Drops the marks made by entering.
    take();

    tap({1, 1});
    // The last child added is on top. "behind" swallows the touch, so "covered", at a lower z than
    // the whole group, gets neither touch nor key.
    EXPECT_EQ(take(), "lastv firstv parentv behindv last^ first^ parent^ behind^ ");
    pressKey(Key::Back);
    EXPECT_EQ(take(), "lastk firstk parentk behindk ");
}

TEST_F(SceneTest, DuringAFadeBothScenesAreOnStageAndDeaf) {
    stage().showScene(witness("old"));
    step();
    // The finger goes down on the old scene and stays down while the change begins.
    input().touchDown({});
    stage().showScene(witness("new"), 0.4f);
    // Asking for the new scene changes nothing until the next step.
    EXPECT_EQ(take(), "old+ oldv ");
    step();
    EXPECT_EQ(stage().runningScene()->name(), "new");
    input().touchUp({});
    tap({1, 1});
    pressKey(Key::Back);
    // The old touch was cancelled when the fade began, so lifting the finger leaves no mark, and
    // neither does the tap or the key.
    EXPECT_EQ(take(), "new+ oldx ");

    run(0.4);
    pressKey(Key::Back);
    EXPECT_EQ(take(), "old- old~ newk ");
}

TEST_F(SceneTest, AFrameRunsActionsUpdatesTimersTasksThenTheSceneChange) {
    const Handle<Node> late = witness("late");
    const Handle<Node> early = witness("early");
    stage().showScene(witness("next"));
    // Joined before the step, so the task is certain to be waiting when the frame runs.
    std::thread([&] { runOnEngineThread([&] { trace += "task "; }); }).join();
    for (Node* node : {late.get(), early.get()}) {
        // Neither node has a parent, so without this their actions, updates and timers would not
        // run; the handles keep them alive.
        node->keepActiveOffStage();
    }
    late->scheduleOnce("timer", 0, [&] { trace += "timer "; });
    // Updates go from the lower number to the higher, whatever the order of creation or
    // scheduling.
    late->scheduleUpdate(1);
    early->scheduleUpdate(-1);
    late->run(call([&] { trace += "action "; }));

    step();
    // The scene change was asked for first and still comes last.
    EXPECT_EQ(take(), "action earlyu lateu timer task next+ ");
}

}  // namespace
}  // namespace engine
