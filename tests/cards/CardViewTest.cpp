/*
 * Checks what a single card shows by looking for the store's picture frames among its visible
 * children. The card lies face up or down in an otherwise empty scene, and the tests step through
 * its turns and effects in time. The last test works on the store alone, feeding it small
 * definition files and counting the pictures of the faces it builds.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "cards/VorlCard.h"
#include "cards/VorlCardStore.h"
#include "engine/render/Sprite.h"
#include "support/game/RunningGame.h"

namespace quav::test {
namespace {

class CardView : public ::testing::Test, public RunningGame {
protected:
    CardView() {
        engine::Scene& scene = startOnEmptyScene();
        view = VorlCard::create(nullptr);
        view->setCardIndex(0, false);
        view->setBack(1);
        scene.addChild(view);
    }

    static VorlCardStore& store() { return *VorlCardStore::getInstance(); }

    // Compares frames, not names, and relies on the visible children of the card being sprites.
    bool draws(const std::string& picture) const {
        return std::ranges::any_of(view->children(), [&](engine::Node* child) {
            return child->isVisible() &&
                   dynamic_cast<engine::Sprite*>(child)->frame() == store().getFrame(picture);
        });
    }
    bool drawsBack() const { return draws(VorlCardStore::getCardBackSpriteNameFromID(1)); }

    VorlCard* view = nullptr;
};

TEST_F(CardView, TurnsOverHalfWayAndTheLastTurnAskedForHolds) {
    view->open(true);
    step();
    EXPECT_TRUE(drawsBack());
    run(0.2);
    EXPECT_FALSE(drawsBack());

    view->close(true);
    step();
    // An immediate open must stop the closing turn that is under way; otherwise the back would
    // appear when that turn reached its middle.
    view->open(false);
    run(0.2);
    EXPECT_TRUE(draws(VorlCardStore::kFrontPicture));
    EXPECT_FALSE(drawsBack());
    EXPECT_EQ(view->turn(), 0);
}

TEST_F(CardView, TheTakenLookStaysAndTheMeldBorderPasses) {
    view->open(false);
    view->setHighLight(true);
    view->setCardIndex(7, true);
    const std::size_t parts = view->children().size();
    view->setEffectHightLightQorn(true);
    // Asking twice must not stack two borders: one child is added, and it is gone between 1 and
    // 1.2 seconds later.
    view->setEffectHightLightQorn(true);
    run(1);
    EXPECT_EQ(view->children().size(), parts + 1);
    run(0.2);
    EXPECT_EQ(view->children().size(), parts);
    EXPECT_TRUE(draws(VorlCardStore::kTakenFrontPicture));
}

TEST_F(CardView, AFaceWithoutADefinitionIsBlank) {
    // Two entries claim index 5. The second has no pictures and must not clear the one that the
    // first brought.
    replaceDataFile("card_define.json", R"({"first": {"index": 5, "skin_1": ["plist/ImageCard/back1.png"]},
                                            "second": {"index": 5, "skin_1": []}})");
    store().loadCardDefine("card_define.json");
    EXPECT_EQ(store().getCardFront(5)->children().size(), 1u);
    EXPECT_TRUE(store().getCardFront1(5)->children().empty());
    EXPECT_TRUE(store().getCardFront(6)->children().empty());

    // Loading replaces the earlier definitions, and an entry that is not an object is passed over,
    // so card 5 becomes blank too.
    replaceDataFile("card_define.json", "[5]");
    store().loadCardDefine("card_define.json");
    EXPECT_TRUE(store().getCardFront(5)->children().empty());
}

}  // namespace
}  // namespace quav::test
