// A page over the whole screen hides what lies beneath it: those ornaments wait, and none of it is drawn.

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using namespace actions;

class CoverTest : public testing::EngineTest {
protected:
    CoverTest() {
        ornament->setSize({10, 10});
        ornament->setPosition(stage().visibleSize().center());
        ornament->run(ambient(forever(rotateBy(1, kFullTurn))));
        motion->run(rotateBy(100, 100 * kFullTurn));
    }

    // How many quads the frame draws.
    static std::size_t quadsDrawn() {
        Canvas canvas;
        canvas.begin(stage().visibleSize());
        stage().render(canvas);
        return canvas.drawList().quads.size();
    }

    Node* ornament = addToScene<ColorLayer>(kWhite);
    Node* motion = addToScene();
};

TEST_F(CoverTest, OnlyAnOpaquePageOverTheWholeScreenHoldsWhatIsBeneath) {
    const struct {
        const char* page;
        std::function<void(Node&)> shape;
        bool covers;
        std::size_t quads;
    } kPages[] = {
        {"opaque over the whole screen", [](Node&) {}, true, 1},
        {"translucent", [](Node& page) { page.setOpacity(175); }, false, 2},
        {"smaller than the screen", [](Node& page) { page.setScale(0.9f); }, false, 2},
        {"turned", [](Node& page) { page.setRotation(1); }, false, 2},
        {"hidden", [](Node& page) { page.setVisible(false); }, false, 1},
        {"in a hidden holder", [](Node& page) { page.parent()->setVisible(false); }, false, 1},
        {"in a holder that fades it",
         [](Node& page) {
             page.parent()->setOpacity(128);
             page.parent()->setCascadeOpacity(true);
         },
         false, 2},
        {"in a holder that fades but not it", [](Node& page) { page.parent()->setOpacity(128); }, true, 1},
    };
    for (const auto& [page, shape, covers, quads] : kPages) {
        SCOPED_TRACE(page);
        auto* holder = addToScene();
        auto* cover = create<ColorLayer>(kBlack);
        holder->addChild(cover);
        shape(*cover);
        // What lies on the page moves on.
        auto* onPage = create<Node>();
        cover->addChild(onPage);
        onPage->run(ambient(forever(rotateBy(1, kFullTurn))));
        const float turned = ornament->rotation();
        const float moved = motion->rotation();
        run(0.5);
        EXPECT_EQ(ornament->rotation() == turned, covers) << "the ornament beneath";
        EXPECT_NE(motion->rotation(), moved) << "what is more than an ornament goes on";
        EXPECT_NE(onPage->rotation(), 0);
        EXPECT_EQ(quadsDrawn(), quads);

        holder->removeFromParent();
        run(0.25);
        EXPECT_NEAR(std::remainder(ornament->rotation() - turned - (covers ? 90 : 270), kFullTurn), 0, 1e-2)
            << "once the page is gone";
    }
}

TEST_F(CoverTest, ThePageHidesWhatItDrawsBehindItselfButNotWhatLiesAbove) {
    auto* cover = addToScene<ColorLayer>(kBlack);
    auto* behind = create<ColorLayer>(kWhite);
    cover->addChild(behind, -1);
    behind->run(ambient(forever(rotateBy(1, kFullTurn))));
    auto* above = addToScene<ColorLayer>(kWhite);
    above->setSize({10, 10});
    above->setPosition(stage().visibleSize().center());
    above->run(ambient(forever(rotateBy(1, kFullTurn))));
    run(0.5);
    EXPECT_EQ(behind->rotation(), 0);
    EXPECT_NEAR(above->rotation(), 180, 1e-3);
    EXPECT_EQ(quadsDrawn(), 2u);
    EXPECT_FALSE(stage().isBeneathCover(stage().overlay()));
}

TEST_F(CoverTest, OfTwoPagesTheOneDrawnLastHidesTheOther) {
    // The first page lies in a holder, or in a group in front of everything else in it; the second in the
    // holder too, or on the first page, at that z.
    const struct {
        const char* where;
        bool firstInFront;
        bool secondOnFirst;
        int secondZ;
        bool secondCovers;
    } kPlaces[] = {
        {"one after the other", false, false, 0, true},
        {"the second behind", false, false, -1, false},
        {"the second on the first", false, true, 0, true},
        {"the second on the first, behind it", false, true, -1, false},
        {"the first deeper, in a group in front", true, false, 0, false},
    };
    for (const auto& [where, firstInFront, secondOnFirst, secondZ, secondCovers] : kPlaces) {
        SCOPED_TRACE(where);
        // Each page with an ornament on it, which moves only if no page lies over it.
        Node* pages[] = {create<ColorLayer>(kBlack), create<ColorLayer>(kBlack)};
        Node* ornaments[] = {create<Node>(), create<Node>()};
        for (int page = 0; page < 2; ++page) {
            pages[page]->addChild(ornaments[page]);
            ornaments[page]->run(ambient(forever(rotateBy(1, kFullTurn))));
        }
        auto* holder = addToScene();
        Node* firstHolder = holder;
        if (firstInFront) {
            firstHolder = create<Node>();
            holder->addChild(firstHolder, 1);
        }
        firstHolder->addChild(pages[0]);
        (secondOnFirst ? pages[0] : holder)->addChild(pages[1], secondZ);
        run(0.25);
        EXPECT_EQ(ornaments[0]->rotation() == 0, secondCovers);
        EXPECT_EQ(ornaments[1]->rotation() == 0, !secondCovers);
        EXPECT_EQ(quadsDrawn(), 1u) << "the page on top alone";
        holder->removeFromParent();
    }
}

// Only a page in the running scene hides what lies beneath it, and none while one scene fades into the
// next.
TEST_F(CoverTest, APageCoversOnlyWhileItIsInTheRunningScene) {
    const auto moves = [this](const Node& node) {
        const float turned = node.rotation();
        run(0.25);
        return node.rotation() != turned;
    };
    auto* page = addToScene<ColorLayer>(kBlack);
    EXPECT_FALSE(moves(*ornament)) << "in the scene";
    auto* aside = create<Node>();
    stage().overlay().addChild(aside);
    aside->run(ambient(forever(rotateBy(1, kFullTurn))));
    stage().overlay().addChild(page);
    EXPECT_TRUE(moves(*ornament)) << "in the overlay";
    EXPECT_TRUE(moves(*aside)) << "nor what the overlay draws before it";

    const Handle<Scene> next = create<Scene>();
    auto* beneath = create<Node>();
    next->addChild(beneath);
    beneath->run(ambient(forever(rotateBy(1, kFullTurn))));
    next->addChild(page);
    EXPECT_TRUE(moves(*ornament)) << "in a scene that is not yet shown";
    stage().showScene(next, 0.5f);
    EXPECT_TRUE(moves(*beneath)) << "while the scenes fade";
    run(0.5);
    EXPECT_FALSE(moves(*beneath)) << "once the next scene is in";
}

// A page that goes in the middle of a frame hides nothing for the rest of it: an ornament over it keeps its
// time.
TEST_F(CoverTest, APageThatGoesInTheMiddleOfAFrameHidesNothingAfterIt) {
    auto* cover = addToScene<ColorLayer>(kBlack);
    cover->run(sequence(delay(0.2f), removeSelf()));
    auto* above = addToScene<ColorLayer>(kWhite);
    above->setSize({10, 10});
    above->run(ambient(forever(rotateBy(1, kFullTurn))));
    run(0.5);
    EXPECT_NEAR(above->rotation(), 180, 1e-3);
}

// What it hid shows again, and its ornaments go on, though nothing but a timer took the page away.
TEST_F(CoverTest, APageThatComesOrGoesIsWork) {
    motion->stopAllActions();
    step();
    Engine::current().takeWork();
    auto* cover = addToScene<ColorLayer>(kBlack);
    step();
    EXPECT_TRUE(Engine::current().takeWork()) << "it came";
    step();
    EXPECT_FALSE(Engine::current().takeWork());
    cover->scheduleOnce("go", 0.1f, [cover] { cover->removeFromParent(); });
    run(0.2);
    EXPECT_TRUE(Engine::current().takeWork()) << "it went";
}

}  // namespace
}  // namespace engine
