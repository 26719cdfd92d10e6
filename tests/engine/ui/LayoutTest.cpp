/*
 * Builds widget trees from layout strings and checks how they behave afterwards: pins under
 * resizing, text that sets its own size, cloning, missing nodes or files, and looping timelines.
 * Most tests change the parent or the content and then read positions and sizes back. The expected
 * numbers follow from a scene of 800 by 600.
 */
#include "WidgetFixture.h"
#include "engine/storage/Files.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using LayoutTest = WidgetFixture;

TEST_F(LayoutTest, PinsFollowTheParentThroughResizingAndMargins) {
    Widget* top = show(R"({"name": "Content", "children": [
        {"name": "Corner", "at": ["R-60", "T-40"], "size": [50, 50]},
        {"name": "Hand", "at": ["C", "B+80"], "size": ["100%-300", 138], "maxSize": [600, 0]}]})");
    Widget* corner = top->find("Corner");
    Widget* hand = top->find("Hand");
    // 60 from the right of 800 is 740, and 40 from the top of 600 is 560.
    EXPECT_EQ(corner->worldPosition(), (Vec2{740, 560}));
    // The width is 800 - 300 = 500, centred on 400, so the left side is at 150. The centre is 80
    // above the bottom and the height 138, which puts the lower side at 11.
    EXPECT_EQ(hand->worldBox(), (Rect{{150, 11}, {500, 138}}));

    top->setSize({1000, 640});
    EXPECT_EQ(corner->worldPosition(), (Vec2{940, 600}));
    // 1000 - 300 would be 700, but the maximum is 600. The 0 in maxSize leaves the height without
    // a limit.
    EXPECT_EQ(hand->size().width, 600);

    top->find("Content")->addMargins({.left = 45, .right = 45});
    top->find("Content")->addMargins({.top = -10, .right = 55});
    // Margins add up to 45 on the left and 100 on the right, which leaves 855 of 1000. The corner
    // is then at 45 + 855 - 60 = 840. The top margin of -10 raises the upper edge to 650, hence
    // 610.
    EXPECT_EQ(corner->worldPosition(), (Vec2{840, 610}));
    EXPECT_EQ(hand->size().width, 555);

    corner->pinLeft(240);
    EXPECT_EQ(corner->boundingBox().left(), 240);
}

TEST_F(LayoutTest, WhatCodeHasSetOutlastsThePins) {
    Widget* top = show(R"({"name": "Box", "size": ["50%", "50%"]})");
    Widget* box = top->find("Box");
    box->setPositionX(10);
    // The width given equals the present one, half of 800, so it does not count as a change and
    // stays pinned. The height of 20 is new and replaces its pin.
    box->setSize({400, 20});
    top->setSize({1000, 400});
    // Setting x released that axis alone: y still follows the middle of the new height of 400.
    EXPECT_EQ(box->position(), (Vec2{10, 200}));
    EXPECT_EQ(box->size(), (Size{500, 20}));
}

TEST_F(LayoutTest, TextIsAsLargeAsItsWordsUnlessItHasALimitOrABox) {
    Widget* top = show(R"({"type": "text", "font": "ui/fonts/text.fnt", "text": "Bộ", "each": [
        {"name": "Free"}, {"name": "Limited", "maxWidth": 100}, {"name": "Column", "size": ["25%", 0]},
        {"name": "Line", "size": [200, 100], "wrap": false}]})");
    const Size word = top->find("Free")->size();
    EXPECT_EQ(top->find("Limited")->size(), word);
    for (Node* text : top->children()) {
        // The cast to a reference throws if a child is no Text, so a wrong widget type cannot go
        // unnoticed.
        dynamic_cast<Text&>(*text).setText("Hãy chọn một lá bài để đánh đi nào");
    }
    EXPECT_GT(top->find("Free")->size().width, 250);
    EXPECT_EQ(top->find("Limited")->size().width, 100);
    EXPECT_EQ(top->find("Line")->size(), (Size{200, 100}));
    EXPECT_TRUE(top->find<Text>("Line")->label().isShortened());
    // The column is a quarter of 800 wide and has no fixed height, so the sentence wraps and it
    // grows. At 2400 the column is 600 wide and one line is enough again.
    EXPECT_GT(top->find("Column")->size().height, 1.5f * word.height);

    top->setSize({2400, 600});
    EXPECT_EQ(top->find("Column")->size(), (Size{600, word.height}));
    top->find<Text>("Limited")->setText("Bộ");
    // The limit is a maximum and not a width: with a short text the widget shrinks back to its
    // word.
    EXPECT_EQ(top->find("Limited")->size(), word);
}

TEST_F(LayoutTest, ACloneHasThePresentStateAndItsOwnLife) {
    Widget* top = show(R"({"name": "Row", "size": [300, 100], "touchable": true, "children": [
        {"type": "text", "name": "Label", "font": "ui/fonts/text.fnt", "at": ["R-20", "M"]},
        {"type": "checkBox", "name": "Box", "tag": 3}, {"type": "sprite", "name": "Icon", "size": [9, 9]},
        {"type": "list", "name": "List", "size": [50, 50], "at": [0, 0], "children": [{"name": "Item"}]}]})");
    const Handle<Panel> row = top->take<Panel>("Row");
    row->onClick(note("original"));
    row->find<Text>("Label")->setText("A");
    row->find<CheckBox>("Box")->setSelected(true);
    step();

    Panel* copy = clone(row);
    top->addChild(copy);
    EXPECT_EQ(copy->find<Text>("Label")->text(), "A");
    EXPECT_TRUE(copy->find<CheckBox>("Box")->isSelected());
    // The tag has to lead to the copy's own check box and not to the one in the original row.
    EXPECT_EQ(copy->childByTag(3), copy->find("Box"));
    EXPECT_EQ(copy->find<Node>("Icon")->size(), (Size{9, 9}));
    EXPECT_EQ(copy->find<ListView>("List")->itemCount(), 1);

    copy->setSize({400, 100});
    copy->find<Text>("Label")->setText("Longer");
    // The label is pinned 20 from the right, so it follows the copy's new width of 400. The
    // original row keeps its text.
    EXPECT_EQ(copy->find("Label")->position().x, 380);
    EXPECT_GT(copy->find("Label")->size().width, row->find("Label")->size().width);
    EXPECT_EQ(row->find<Text>("Label")->text(), "A");
    tap(*copy);
    EXPECT_TRUE(copy->isTouchable());
    // The copy can be touched, but the original's click handler was not taken over.
    EXPECT_EQ(takeLog(), "");
}

TEST_F(LayoutTest, AMissingFileOrNodeIsReportedAndHarmless) {
    Widget* top = show(R"({"name": "Title"})");
    EXPECT_EQ(top->findOptional("Absent"), nullptr);
    top->find<Text>("Title")->setText("wrong type");
    Button* standIn = top->find<Button>("Absent");
    standIn->setVisible(true);
    EXPECT_FALSE(standIn->isShown());
    EXPECT_THAT(takeMissingAssets(), ElementsAre(HasSubstr("Title"), HasSubstr("Absent")));

    const std::string file = files().writablePath() + "/A.csb";
    const std::string bytes = compileLayout(R"({"children": [{"name": "Root"}]})").encode();
    writeFile(file, bytes);
    EXPECT_EQ(loadLayoutNode(file)->size(), scene.size());
    EXPECT_EQ(loadLayoutNode(file)->parent(), nullptr);

    writeFile(file, bytes.substr(0, bytes.size() / 2));
    EXPECT_NE(loadLayoutNode(file), nullptr);
    // Half a file cannot be decoded, so the file is reported and then the node Root, which was not
    // found. The caller still gets a node and needs no null check.
    EXPECT_THAT(takeMissingAssets(), ElementsAre(file, HasSubstr("Root")));
}

TEST_F(LayoutTest, ATimelineLoopsAndRestartsWithoutDrifting) {
    Widget* top = show(R"({"children": [{"type": "node", "name": "Lantern", "at": [100, 100],
        "loop": {"y": [[0, 0], [1, 20], [2, 0]], "rotation": [[0, 0], [4, 360]], "linear": true}}]})");
    const Widget* lantern = top->find("Lantern");
    top->run(timeline());
    run(5.5);
    // The tracks repeat with their own periods. After 5.5 seconds the height is 1.5 into its 2,
    // halfway down from 20, and the rotation 1.5 into its 4, which is 135 degrees.
    EXPECT_NEAR(lantern->position().y, 110, 0.5);
    EXPECT_NEAR(lantern->rotation(), 135, 2);

    top->stopAllActions();
    top->run(timeline());
    run(1);
    // The restarted timeline counts from the layout's height of 100. Had it counted from 110,
    // where it was stopped, the lantern would now be at 130.
    EXPECT_NEAR(lantern->position().y, 120, 0.5);
}

}  // namespace
}  // namespace engine::testing
