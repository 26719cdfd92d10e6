/*
 * Drives list and page views with simulated touches and wheel turns, then checks where their
 * contents come to lie in world coordinates. The widgets are built from JSON, and their handlers
 * write words to the fixture's log; takeLog empties it, so an expectation covers just the events
 * since the call before. The list spans 250 to 550 across and 150 to 450 up, and without padding
 * its rows follow from the top edge at a pitch of 100.
 */
#include "WidgetFixture.h"

namespace engine::testing {
namespace {

class ScrollingTest : public WidgetFixture {
protected:
    // 300 x 300 in the middle, with six rows of 200 x 90 that each hold a button.
    ListView* showList(const std::string& properties = "") {
        // The properties are pasted into the still open list object, so a non-empty string must
        // begin with a comma. Row is a sibling of the list and the pattern for the copies: take
        // removes it from the panel, and the handle holds it while it is cloned.
        Widget* top =
            show(R"({"type": "list", "name": "List", "size": [300, 300], "spacing": 10)" + properties +
                 R"(}, {"name": "Row", "size": [200, 90], "children": [
                               {"type": "button", "name": "Button", "size": [80, 80]}]})");
        auto* list = top->find<ListView>("List");
        const Handle<Widget> row = top->take("Row");
        for (int index = 0; index < 6; ++index) {
            Widget* copy = clone(row);
            copy->find("Button")->onClick(note("click"));
            list->addItem(copy);
        }
        list->onItemSelected([this](int index) { note("item" + std::to_string(index))(); });
        return list;
    }

    // A drag that comes to rest before the finger lifts.
    void dragSlowly(Vec2 from, Vec2 to) {
        input().touchDown(from);
        input().touchMove(to);
        run(0.5);
        input().touchUp(to);
    }
};

TEST_F(ScrollingTest, AListLinesItsItemsUpFromItsStart) {
    ListView* list = showList(R"(, "padding": 5)");
    EXPECT_EQ(list->items()[0]->worldBox(), (Rect{{300, 355}, {200, 90}}));
    EXPECT_EQ(list->items()[2]->worldBox().top(), 245);
    // Six rows of 90, five gaps of 10 and a padding of 5 at both ends make 600, less the 300 in
    // view.
    EXPECT_EQ(list->maxOffset(), 300);

    list->showItem(3);
    EXPECT_EQ(list->items()[3]->worldPosition(), (Vec2{400, 300}));
    list->jumpTo(1000);
    // The jump ends at the limit of 300. One row and its gap fewer lower the limit to 200, and the
    // offset has to follow.
    list->removeItem(list->items()[0]);
    EXPECT_EQ(list->offset(), 200);

    list = showList(R"(, "direction": "horizontal", "gravity": "start")");
    EXPECT_EQ(list->items()[1]->worldBox(), (Rect{{460, 360}, {200, 90}}));
}

TEST_F(ScrollingTest, ATapSelectsAndADragScrollsInstead) {
    ListView* list = showList();
    tap({400, 305});
    EXPECT_EQ(takeLog(), "item1 click");
    // Five units of travel still count as a tap, and x = 320 hits the row beside its button, so no
    // click is noted.
    drag({320, 205}, {320, 210});
    EXPECT_EQ(takeLog(), "item2");
    tap({400, 105});
    EXPECT_EQ(takeLog(), "") << "a row that is clipped away";

    // Of the 112 units of travel, 100 reach the offset. Row 1 then lies where row 0 was, from 360
    // to 450, and the tap at 405 finds it.
    dragSlowly({400, 305}, {400, 417});
    run(1);
    EXPECT_EQ(takeLog(), "");
    EXPECT_NEAR(list->offset(), 100, 0.01);
    tap({320, 405});
    EXPECT_EQ(takeLog(), "item1");
}

TEST_F(ScrollingTest, AListCoastsAndIsWheeledButEndsWithinItsBounds) {
    ListView* list = showList();
    dragSlowly({400, 400}, {400, 200});
    EXPECT_EQ(list->offset(), 0);
    drag({400, 200}, {400, 260});
    const float released = list->offset();
    run(3);
    EXPECT_GT(list->offset(), released + 30);

    input().turnWheel({{400, 300}, -20});
    run(2);
    EXPECT_EQ(list->offset(), list->maxOffset());

    list->setBounce(true);
    dragSlowly({400, 200}, {400, 400});
    EXPECT_GT(list->offset(), list->maxOffset());
    run(2);
    EXPECT_EQ(list->offset(), list->maxOffset());
}

TEST_F(ScrollingTest, PagesTurnOneAtATimeAndSettle) {
    auto* pages = show(R"({"type": "pages", "name": "Pages", "size": [400, 300], "children": [{}, {}]})")
                      ->find<PageView>("Pages");
    pages->addPage(create<Panel>());
    pages->onPageTurned([&] { note("page" + std::to_string(pages->currentPage()))(); });
    const auto expectSettledOn = [&](int page, const char* log) {
        run(2);
        EXPECT_EQ(pages->pages()[page]->worldBox(), pages->worldBox());
        EXPECT_EQ(takeLog(), log);
    };

    dragSlowly({500, 300}, {450, 300});
    expectSettledOn(0, "");
    // The rested drag of 50 fell back to page 0 without an event; this one of 60, released in
    // motion, has to turn the page.
    drag({500, 300}, {440, 300}, 3);
    expectSettledOn(1, "page1");

    pages->scrollToPage(2);
    pages->scrollToPage(3);
    EXPECT_EQ(pages->currentPage(), 2);
    expectSettledOn(2, "");
    dragSlowly({590, 300}, {0, 300});
    expectSettledOn(2, "");

    input().turnWheel({{400, 300}, 1});
    // The second notch comes before any time has passed and must not turn a further page.
    input().turnWheel({{400, 300}, 1});
    expectSettledOn(1, "page1");

    pages->removeAllPages();
    // With no pages left, expectSettledOn would index an empty list, so only the page number is
    // checked.
    drag({500, 300}, {200, 300});
    EXPECT_EQ(pages->currentPage(), 0);
}

}  // namespace
}  // namespace engine::testing
