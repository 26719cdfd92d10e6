#include "cards/CardTableTest.h"
#include "table/GPVorlSlotManager.h"

namespace quav::test {
namespace {

using engine::Vec2;

// The arrows that point at cards.
class Markers : public CardTableTest {
protected:
    // Every other seat has shown melds, and the user is to draw.
    void playLastTurn() {
        play({.seats = {{"7s As Ks Jc 8c 2c 6h 9d 9c", "Qd 9h 8d"},
                        {"Ac 10s 7d", "Qh 10d", "6s 5s 4s 3s 2s"},
                        {"Ad Ah 9s", "Qs 8h", "Jh Jd Js | 5h 4h 3h"},
                        {"2h 6d 2d", "Qc 10c", "7c 6c 5c 4c 3c | Kh Kd Kc"}},
              .firstSlot = 3,
              .turnsPlayed = 3});
        waitFor("ButtonBocBai");
    }

    void suggest(const std::string& name, int slot, int meldIndex) {
        cardLayer().hintGiveCard(true, {{cards(name), slot, meldIndex}});
        run(0.7);
    }

    static std::vector<engine::Node*> arrows() {
        std::vector<engine::Node*> nodes = shownNodes();
        std::erase_if(nodes, [](const engine::Node* node) { return node->name() != "LayoutHint"; });
        return nodes;
    }

    // Whether an arrow bobs in the column of that point, just above it.
    static bool pointedAt(Vec2 point) {
        return std::ranges::any_of(arrows(), [point](const engine::Node* arrow) {
            const Vec2 offset = arrow->worldPosition() - point;
            return std::abs(offset.x) < 1 && offset.y > 0 && offset.y < 80;
        });
    }

    // Through a whole bob, no arrow touches a card of the row.
    void expectClearOfArrows(const CardRow& row) {
        constexpr Vec2 kReach{25.5f + 15, 34.5f + 15};  // Half a card and half an arrow.
        for (int moment = 0; moment < 16; ++moment) {
            run(0.05);
            for (const engine::Node* arrow : arrows()) {
                for (VorlCard* card : row) {
                    const Vec2 offset = arrow->worldPosition() - card->worldPosition();
                    ASSERT_TRUE(std::abs(offset.x) >= kReach.x || std::abs(offset.y) >= kReach.y)
                        << seen({card});
                }
            }
        }
    }
};

TEST_F(Markers, ALayOffIsMarkedWhereTheCardWillJoinItsMeld) {
    const struct {
        const char* card;
        int slot;
        int meldIndex;
        // The card whose left edge is the gap, and how many cards further right the gap is.
        const char* edgeOf;
        int beyond = 0;
    } kCases[] = {
        {"7s", 1, 0, "6s"},    {"As", 1, 0, "2s", 1}, {"Jc", 2, 0, "Js"}, {"6h", 2, 1, "5h"},
        {"8c", 3, 0, "7c", 1}, {"2c", 3, 0, "3c"},    {"Ks", 3, 1, "Kc"},
    };
    playLastTurn();
    for (const auto& layOff : kCases) {
        suggest(layOff.card, layOff.slot, layOff.meldIndex);
        const CardRow& row = cardLayer().cardsAt(placeOfSlot(layOff.slot)).melds[layOff.meldIndex];
        const Vec2 edge = findCard(row, card(layOff.edgeOf))->worldPosition() - Vec2{25.5f, 0};
        EXPECT_TRUE(pointedAt(edge + Vec2{25.0f * static_cast<float>(layOff.beyond), 0})) << layOff.card;
    }
}

TEST_F(Markers, ThoseInTheHandLeaveTheTableClearAndKeepToTheirCardsDuringADrag) {
    playLastTurn();
    suggest("As 2c 6h 7s 8c 9d", 1, 0);
    expectClearOfArrows(cardLayer().cardsAt(kUserPlace).discards);

    suggest("2c", 3, 0);
    const Vec2 start = pointOn("As");
    engine::input().touchDown(start);
    engine::input().touchMove(start + Vec2{120, 0});
    run(0.5);
    ASSERT_NE(hand().find("2c As"), std::string::npos);
    EXPECT_TRUE(pointedAt(pointOn("2c")));
}

TEST_F(Markers, TheTakeArrowLeavesTheTopSeatsRowClear) {
    play({.seats = {{"5h 6h As 3c 9d 10c Js Qd Kc", "2d"}, {"2s 2c 5s 5c 8c 8d", "7h", "Kh Kd Ks"}}});
    cardLayer().hintTakeCard(true, kTopPlace);
    waitFor("ButtonTake");
    expectClearOfArrows(cardLayer().cardsAt(kTopPlace).hand);
}

}  // namespace
}  // namespace quav::test
