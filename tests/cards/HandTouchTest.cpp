/*
 * Drives the user's hand with simulated touches in a staged match and reads back the order, the
 * selection and the resting places of the cards. A test taps, drags or keeps a finger down, lets
 * time pass so that slides can finish, and then compares. Most end with expectHandAtRest, which
 * catches a card left between slots, at the wrong height or still held.
 */
#include "cards/CardTableTest.h"
#include "engine/ui/Text.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlUserSlotNode.h"
#include "table/ScoreBoxNode.h"

namespace quav::test {
namespace {

using engine::input;
using engine::Vec2;

// The run comes first, then the loose cards by rising rank. Those are worth 1 + 3 + 4 + 6 + 11 +
// 12 + 13 = 50, the score expected below.
constexpr const char* kArranged = "9s 8s 7s Ad 3c 4h 6d Jc Qh Kd";

// The user has been dealt ten cards and is to throw one.
class HandTouch : public CardTableTest {
protected:
    HandTouch() {
        play({.seats = {{"Kd 7s 3c Qh 9s Ad 6d 8s Jc 4h"}, {"2s 2c 5s 5c 8c 8d Js Jd Ks"}}});
        waitFor("ButtonDanh");
    }

    // Keeps the finger down.
    void pull(const std::string& name, Vec2 offset) {
        // The point is read before the touch, as the card moves along with the finger afterwards.
        const Vec2 start = pointOn(name);
        input().touchDown(start);
        input().touchMove(start + offset);
        step();
    }
};

TEST_F(HandTouch, TheDealtHandIsInMeldOrderAndScored) {
    EXPECT_EQ(hand(), kArranged);
    EXPECT_EQ(row(kTopPlace), "? ? ? ? ? ? ? ? ?");
    ScoreBoxNode* score = table()->getInterfaceLayer()->getSlotNode(kUserSlot)->getScoreBoxNode();
    EXPECT_EQ(engine::findNode<engine::Text>(score, "Label")->text(), "50");
    expectHandAtRest();
}

TEST_F(HandTouch, OneCardIsSelectedAndThrown) {
    press("ButtonDanh");
    EXPECT_EQ(notice(), quav::text(TextId::SelectCardToThrow));

    // A second tap on the same card lowers it again, while a tap on another card moves the
    // selection there.
    tapCards("Qh Qh");
    EXPECT_EQ(selection(), "");
    tapCards("Qh Kd");
    EXPECT_EQ(selection(), "Kd");
    expectHandAtRest();

    press("ButtonDanh");
    EXPECT_EQ(discards(kUserPlace), "Kd");
    EXPECT_EQ(text(server().handCards[kUserSlot].thrownCards), "Kd");
    EXPECT_FALSE(shown("ButtonDanh"));
    expectHandAtRest();
    run(2);
    EXPECT_EQ(notice(), "");
}

TEST_F(HandTouch, DraggingReordersAndArrangingUndoesIt) {
    tapCards("Kd");
    // Let go to the right of the 6d, the ace lands behind it. The drag also drops the selection of
    // the Kd.
    drag(pointOn("Ad"), pointOn("6d") + Vec2{40, 30}, 20);
    run(0.5);
    EXPECT_EQ(hand(), "9s 8s 7s 3c 4h 6d Ad Jc Qh Kd");
    EXPECT_EQ(selection(), "");
    expectHandAtRest();

    drag(pointOn("Qh"), pointOn("9s") - Vec2{40, 0}, 40);
    run(0.5);
    EXPECT_EQ(hand(), "Qh 9s 8s 7s 3c 4h 6d Ad Jc Kd");

    press("ButtonXep");
    run(0.5);
    EXPECT_EQ(hand(), kArranged);
    expectHandAtRest();
}

TEST_F(HandTouch, ADraggedCardStaysAboveTheCardsItPasses) {
    pull("Ad", {120, 0});
    EXPECT_EQ(hand(), "9s 8s 7s 3c Ad 4h 6d Jc Qh Kd");
    // The Kd is the last card and so the topmost at rest; the dragged one must lie above even
    // that.
    EXPECT_GT(handCard("Ad").zOrder(), handCard("Kd").zOrder());
}

TEST_F(HandTouch, ACardDroppedForASuggestionIsPartOfIt) {
    pull("8s", {0, 300});
    // The finger still holds the 8s. The suggestion must take the card out of the drag and raise
    // it in its slot with the other two.
    cardLayer().hintSuggestShowCard(cards("9s 8s 7s"), true);
    run(1);
    EXPECT_EQ(selection(), "9s 8s 7s");
    expectHandAtRest();
}

TEST_F(HandTouch, ADragTakesALongMoveOrALongPress) {
    // A move of 49 is still a press and 51 is a drag. The press turns into a drag by itself after
    // about two seconds, between 1.9 and 2.1.
    pull("4h", {0, 49});
    run(1.9);
    EXPECT_FALSE(handCard("4h").isDragging());
    run(0.2);
    EXPECT_TRUE(handCard("4h").isDragging());

    pull("Jc", {0, 51});
    EXPECT_TRUE(handCard("Jc").isDragging());

    // Far above the hand it passes the other cards without moving them.
    input().touchMove(pointOn("8s") + Vec2{-40, 130});
    input().touchUp({});
    run(0.5);
    EXPECT_EQ(hand(), kArranged);
    expectHandAtRest();
}

TEST_F(HandTouch, ACancelledTouchStrandsNoCard) {
    for (const Vec2 offset : {Vec2{0, 200}, Vec2{0, 0}}) {
        pull("4h", offset);
        input().cancelTouch();
        // Longer than a long press, so one that outlived the cancelled touch would have picked up
        // the card by now.
        run(3);
        expectHandAtRest();
    }
}

TEST_F(HandTouch, ACardTappedWhileItSlidesEndsRaisedInItsSlot) {
    drag(pointOn("Kd"), pointOn("9s") - Vec2{40, 0}, 40);
    run(0.5);
    tap(*shown("ButtonXep"));
    run(0.05);
    // The Kd is on its way from the front back to the end. Raising it must count from its new
    // slot, not from the point where the tap met it.
    tap(pointOn("Kd"));
    run(1);
    EXPECT_EQ(selection(), "Kd");
    expectHandAtRest();
}

TEST_F(HandTouch, ACardDroppedByADrawFliesToItsNewSlot) {
    pull("4h", {0, 300});
    cardLayer().drawCard(kUserPlace, card("10h"));
    input().touchUp({});
    tap(pointOn("Kd"));  // Refused while the card flies in.
    run(1);
    EXPECT_EQ(selection(), "");
    expectHandAtRest();
}

}  // namespace
}  // namespace quav::test
