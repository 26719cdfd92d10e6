/*
 * Runs actions and timers on nodes by stepping the engine's time by hand, and checks order, timing
 * and end states. Most tests let callbacks append letters to a shared trace, so that one string
 * shows both what ran and in which order. A single long step has to give the same result as many
 * short ones, which is why several tests jump over the borders between steps of a sequence.
 */
#include "engine/action/Actions.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

class ActionTest : public testing::EngineTest {
protected:
    // Makes an action that appends its mark to the trace when it runs, not when it is made.
    Action* note(char mark) {
        return call([this, mark] { trace += mark; });
    }

    Handle<Node> node = addToScene();
    std::string trace;
};

TEST_F(ActionTest, NeverRunsInsideTheCallThatStartsIt) {
    // The comma operator starts 'b' before 'a' is written, yet 'b' has to wait for the next step.
    node->run(call([&] { node->run(note('b')), trace += 'a'; }));
    EXPECT_EQ(trace, "");
    step();
    EXPECT_EQ(trace, "a");
    step();
    EXPECT_EQ(trace, "ab");
}

// One step of 0.5 seconds has to finish 500 rounds of a millisecond each, which works only if
// every round hands its unused time to the next. The run then stops one frame short of a full
// second, so the '!' must still be missing.
TEST_F(ActionTest, RepeatsCarryLeftOverTimeAndSkipNoCall) {
    int calls = 0;
    node->run(sequence(repeat(1000, after(0.001f, [&] { ++calls; })), note('!')));
    step(0.5);
    EXPECT_EQ(calls, 500);
    run(0.5 - kFrame);
    EXPECT_EQ(trace, "");
    step();
    EXPECT_EQ(calls, 1000);
    EXPECT_EQ(trace, "!");
    EXPECT_FALSE(node->hasActions());
}

// Relative steps take their start when their turn comes. After 1.5 seconds moveBy is half done
// from (100, 0), giving (100, 20); after 2.5 seconds scaleBy is halfway from 1 to 3, giving 2.
TEST_F(ActionTest, EachStepStartsFromWhereTheLastOneEnded) {
    node->setRotation(350);
    node->run(sequence(together(moveTo(1, {100, 0}), fadeOut(0.5f), rotateTo(1, 10)), moveBy(1, {0, 40}),
                       scaleBy(1, 3)));
    step(0.25);
    EXPECT_EQ(node->position(), (Vec2{25, 0}));
    EXPECT_EQ(node->opacity(), 128);
    // The turn from 350 to 10 goes the short way, 20 degrees through 360. A quarter of it is 5
    // degrees, so the angle is -10 + 5 = -5.
    EXPECT_FLOAT_EQ(node->rotation(), -5);
    step(1.25);
    EXPECT_EQ(node->position(), (Vec2{100, 20}));
    EXPECT_EQ(node->opacity(), 0);
    step(1);
    EXPECT_FLOAT_EQ(node->scale(), 2);
}

// The jump peaks at 30 halfway. The curve starts at (100, 0), where the jump ended, so its middle
// is x = (100 + 3*100 + 3*200 + 200) / 8 = 150 and y = (3*80 + 3*80) / 8 = 60.
TEST_F(ActionTest, CurvedMovesPassThroughTheirMidpoints) {
    node->run(sequence(jumpTo(1, {100, 0}, 30, 1), bezierTo(1, {100, 80}, {200, 80}, {200, 0})));
    step(0.5);
    EXPECT_EQ(node->position(), (Vec2{50, 30}));
    step(1);
    EXPECT_EQ(node->position(), (Vec2{150, 60}));
}

TEST_F(ActionTest, ReversingUndoesRelativeChanges) {
    Action* there = sequence(moveBy(0.2f, {8, 16}), together(scaleBy(0.2f, 2), rotateBy(0.1f, 90)));
    node->run(sequence(there, there->reversed()));
    step(0.4);
    EXPECT_EQ(node->scale(), 2);
    step(0.4);
    EXPECT_EQ(node->transformToParent(), Transform{});
}

TEST_F(ActionTest, EasingOvershootsAndStillLandsExactly) {
    // The easing applies to the group as a whole, so both the move and the scaling follow the one
    // curve.
    node->run(eased(Ease::BackOut, together(moveTo(1, {100, 0}), scaleTo(1, 2))));
    step(0.6);
    EXPECT_GT(node->position().x, 105);
    step(0.35);
    EXPECT_LT(node->position().x, 101);
    step(0.05);
    EXPECT_EQ(node->position(), (Vec2{100, 0}));
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    constexpr int kSamples = 2000;
    // This relies on the curves being numbered from 0 without gaps and on BounceOut being the last
    // one; a curve added after it would not be visited.
    for (int ease = 0; ease <= static_cast<int>(Ease::BounceOut); ++ease) {
        for (int sample = 0; sample < kSamples; ++sample) {
            const auto at = [&](int n) { return applyEase(Ease(ease), static_cast<float>(n) / kSamples); };
            // Neighbouring samples are 1/2000 apart, so a limit of 0.04 lets a curve be up to 80
            // times as steep as a straight line.
            ASSERT_NEAR(at(sample), at(sample + 1), 0.04) << "curve " << ease << " at " << sample;
        }
    }
}

TEST_F(ActionTest, StoppingFromInsideCutsOffTheRestOfTheSequence) {
    node->run(sequence(note('a'), call([&] { node->stopAllActions(); }), note('b')));
    step();
    node->run(forever(sequence(note('c'), removeSelf(), note('d'))));
    // Without this handle the scene is what keeps the node, so removeSelf() can release the node
    // while its own action is still running. Neither 'd' nor a second round may follow.
    node = nullptr;
    run(1);
    EXPECT_EQ(trace, "ac");
}

// An action run without a tag is not the same as one with tag 0: stopActions(0) takes 'b' and
// leaves 'a'. runInstead() then puts 'd' in the place of 'c', which had the same tag.
TEST_F(ActionTest, AnUntaggedActionMatchesNoTag) {
    node->run(note('a'));
    node->run(note('b'), 0);
    node->run(note('c'), 1);
    node->stopActions(0);
    node->runInstead(note('d'), 1);
    step();
    EXPECT_EQ(trace, "ad");
}

// Time passes for a node only while it is in the scene and the engine is not paused, so neither
// step of 5 seconds counts. When both fall due in the same step, the action runs before the timer.
TEST_F(ActionTest, WaitsOffStageAndWhilePaused) {
    const Handle<Node> waiting = create<Node>();
    waiting->run(after(1, [&] { trace += 'a'; }));
    waiting->scheduleOnce("timer", 1, [&] { trace += 't'; });
    step(5);
    scene.addChild(waiting);
    Engine::current().pause();
    step(5);
    Engine::current().resume();
    step(0.9);
    EXPECT_EQ(trace, "");
    step(0.1);
    EXPECT_EQ(trace, "at");
}

TEST_F(ActionTest, RemovalStopsTheWholeTreeButStoppingActionsSparesTimersAndChildren) {
    Node* child = create<Node>();
    node->addChild(child);
    child->run(forever(sequence(delay(1), note('c'))));
    node->scheduleEvery("tick", 1, [&] { trace += 't'; });
    node->stopAllActions();
    step(1);
    // Leaving the scene ends the child's endless action and the node's timer for good; adding the
    // node back does not revive them.
    node->removeFromParent();
    scene.addChild(node);
    step(3);
    EXPECT_EQ(trace, "ct");
}

TEST_F(ActionTest, ATimerScheduledAgainRestartsAndKeepsItsFirstFunction) {
    node->scheduleOnce("key", 1, [&] { trace += '1'; });
    step(0.9);
    // Scheduling a key that is in use takes the new times but keeps the old function, hence '1'
    // and not '2'. The count starts afresh: 1.9 seconds are short of the new delay of 2, and the
    // long step then covers all three calls.
    node->schedule("key", {.delay = 2, .interval = 5, .times = 3}, [&] { trace += '2'; });
    step(1.9);
    EXPECT_EQ(trace, "");
    step(60);
    EXPECT_EQ(trace, "111");
    EXPECT_FALSE(node->isScheduled("key"));
}

// stillFor() takes the time since the action began and tells for how long from there nothing will
// change. A bob's round lasts 4 seconds, so its third pause runs from 9 to 12, and at 9.5 there
// are 2.5 left. For two waits side by side the answer ends with the shorter one, though the longer
// goes on.
TEST(StillTest, AnActionIsStillOnlyWhileItWaits) {
    const Handle<Action> notice(sequence(fadeIn(0.5f), delay(2), fadeOut(0.5f)));
    const Handle<Action> bob(forever(sequence(moveBy(1, {0, 10}), delay(3))));
    const Handle<Action> waits(together(delay(1), delay(2)));
    const Handle<Action> moves(together(delay(2), moveBy(1, {0, 10})));
    // Endless steps: the round that holds one never ends.
    const Handle<Action> spin(sequence(delay(1), forever(rotateBy(1, 90))));
    const Handle<Action> lateBob(
        sequence(moveBy(1, {0, 10}), forever(sequence(moveBy(1, {0, 10}), delay(3)))));
    const Handle<Action> spins(repeat(2, sequence(delay(1), forever(rotateBy(1, 90)))));
    const struct {
        const char* what;
        const Action* action;
        double time;
        double still;
    } kCases[] = {
        {"a notice fading in", notice.get(), 0.25, 0},
        {"a notice as it stays", notice.get(), 1, 1.5},
        {"a notice fading out", notice.get(), 2.75, 0},
        {"a bob in its first move", bob.get(), 0.5, 0},
        {"a bob in its third pause", bob.get(), 9.5, 2.5},
        {"two waits", waits.get(), 0.5, 0.5},
        {"a wait beside a move", moves.get(), 0.5, 0},
        {"a wait beside a move that is over", moves.get(), 1.5, 0.5},
        {"a wait before an endless spin", spin.get(), 0.5, 0.5},
        {"the endless spin after it", spin.get(), 1.5, 0},
        {"a bob that starts after a move, in its first pause", lateBob.get(), 3.5, 1.5},
        {"a repeat of a wait and an endless spin", spins.get(), 0.5, 0.5},
    };
    for (const auto& [what, action, time, still] : kCases) {
        EXPECT_NEAR(action->stillFor(time), still, 1e-9) << what;
    }
}

}  // namespace
}  // namespace engine
