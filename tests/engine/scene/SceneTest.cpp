#include <thread>

#include "engine/action/Actions.h"
#include "engine/base/TaskQueue.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

/// Writes its name and a mark into a shared trace for everything that happens to it.
class Witness : public Scene {
public:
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
        if (touchMode() == TouchMode::Swallow) {
            event.stopPropagation();
        }
    }
    void update(float) override { note("u"); }

private:
    void onEnter() override { note("+"); }
    void onExit() override { note("-"); }
    bool note(const char* mark) {
        _trace += name() + mark + " ";
        return true;
    }

    std::string& _trace;
};

struct Trace {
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

    const Vec2 topMiddle = parent->toWorld({50, 50});
    EXPECT_NEAR(topMiddle.x, 250, 1e-3);
    EXPECT_NEAR(topMiddle.y, 200, 1e-3);
    EXPECT_NEAR(parent->worldBox().size.height, 200, 1e-3);
    EXPECT_TRUE(parent->containsWorldPoint({200, 295}));
    EXPECT_FALSE(parent->containsWorldPoint({295, 200}));
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({200, 200}));
}

TEST_F(SceneTest, ARemovedNodeLivesToTheEndOfTheFrameAndOrphansItsChildren) {
    Node* parent = witness("a");
    const Handle<Node> child = create<Node>();
    parent->addChild(child);
    scene.addChild(parent);
    step();
    EXPECT_EQ(scene.childByTag(0), nullptr);

    parent->removeFromParent();
    parent->removeFromParent();
    EXPECT_EQ(take(), "a+ a- ");
    step();
    EXPECT_EQ(take(), "a~ ");
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(SceneTest, InputGoesTopmostFirstUntilItIsSwallowed) {
    Node* parent = witness("parent");
    parent->addChild(witness("behind", TouchMode::Swallow), -1);
    parent->addChild(witness("first"));
    parent->addChild(witness("last"));
    scene.addChild(parent, 1);
    scene.addChild(witness("covered"), 0);
    take();

    tap({1, 1});
    EXPECT_EQ(take(), "lastv firstv parentv behindv last^ first^ parent^ behind^ ");
    pressKey(Key::Back);
    EXPECT_EQ(take(), "lastk firstk parentk behindk ");

    input().touchDown({});
    take();
    input().captureTouch(*parent);
    input().touchUp({});
    EXPECT_EQ(take(), "lastx firstx behindx parent^ ");
}

TEST_F(SceneTest, DuringAFadeBothScenesAreOnStageAndDeaf) {
    stage().showScene(witness("old"));
    step();
    input().touchDown({});
    stage().showScene(witness("new"), 0.4f);
    EXPECT_EQ(take(), "old+ oldv ");
    step();
    EXPECT_EQ(stage().runningScene()->name(), "new");
    input().touchUp({});
    tap({1, 1});
    pressKey(Key::Back);
    EXPECT_EQ(take(), "new+ oldx ");

    run(0.4);
    pressKey(Key::Back);
    EXPECT_EQ(take(), "old- old~ newk ");
}

TEST_F(SceneTest, AFrameRunsActionsUpdatesTimersTasksThenTheSceneChange) {
    const Handle<Node> late = witness("late");
    const Handle<Node> early = witness("early");
    stage().showScene(witness("next"));
    std::thread([&] { runOnEngineThread([&] { trace += "task "; }); }).join();
    for (Node* node : {late.get(), early.get()}) {
        node->keepActiveOffStage();
    }
    late->scheduleOnce("timer", 0, [&] { trace += "timer "; });
    late->scheduleUpdate(1);
    early->scheduleUpdate(-1);
    late->run(call([&] { trace += "action "; }));

    step();
    EXPECT_EQ(take(), "action earlyu lateu timer task next+ ");
}

}  // namespace
}  // namespace engine
