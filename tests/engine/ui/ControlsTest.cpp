/*
 * Feeds simulated touches, keys and text to widgets built from layout strings, and compares the
 * log that their handlers leave. The handlers made by note append words to it, and takeLog hands
 * over what has gathered, so the order of events is checked along with their number. Several tests
 * change or remove widgets while a touch or a handler is still under way.
 */
#include "WidgetFixture.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

namespace engine::testing {
namespace {

constexpr Vec2 kMiddle{400, 300};

class ControlsTest : public WidgetFixture {
protected:
    // A small button in a holder, over a touchable floor.
    Button* showButton() {
        Widget* top = show(R"({"name": "Floor"}, {"name": "Holder", "size": [200, 200], "children": [
            {"type": "button", "name": "Button", "size": [20, 100]}]})");
        top->find("Floor")->onClick(note("floor"));
        Button* button = top->find<Button>("Button");
        button->onClick(note("click"));
        return button;
    }

    static Panel& holderOf(Button* button) { return dynamic_cast<Panel&>(*button->parent()); }
};

TEST_F(ControlsTest, WhoGetsATap) {
    struct Case {
        const char* what;
        void (*change)(Button*);
        Vec2 offset;
        const char* log;
    };
    // The button is 20 wide, so its edge is 10 from the middle, yet a tap at 29 still reaches it
    // and one at 31 does not. For the clipped case, the holder ends 25 from the middle: a tap at
    // 40 is inside the button but outside what shows of it.
    const Case cases[] = {
        {"within the widened area", [](Button*) {}, {29, 49}, "click"},
        {"beyond it", [](Button*) {}, {31, 0}, "floor"},
        {"transparent", [](Button* button) { button->setOpacity(0); }, {}, "click"},
        {"not swallowing", [](Button* button) { button->setSwallowsTouches(false); }, {}, "click floor"},
        {"disabled", [](Button* button) { button->setEnabled(false); }, {}, "floor"},
        {"not touchable", [](Button* button) { button->setTouchable(false); }, {}, "floor"},
        {"hidden ancestor", [](Button* button) { holderOf(button).setVisible(false); }, {}, "floor"},
        {"inert ancestor", [](Button* button) { holderOf(button).setInert(true); }, {}, "floor"},
        {"clipped away",
         [](Button* button) {
             holderOf(button).setClipping(true);
             holderOf(button).setSize({50, 50});
         },
         {0, 40},
         "floor"},
    };
    for (const Case& c : cases) {
        // Builds the widgets anew for each case, so that one change cannot affect the next.
        scene.removeAllChildren();
        c.change(showButton());
        tap(kMiddle + c.offset);
        EXPECT_EQ(takeLog(), c.log) << c.what;
    }
}

TEST_F(ControlsTest, APressClicksOnlyIfItEndsInsideALiveButton) {
    Button* button = showButton();
    // The phase's number picks the letter to log. A note is a function, hence the extra call at
    // the end.
    button->onTouch([&](TouchPhase phase) { note(std::string(1, "BMEC"[static_cast<int>(phase)]))(); });

    input().touchDown(kMiddle);
    // Leaving the button releases it without ending the touch, so coming back presses it again and
    // lifting there still clicks.
    input().touchMove({600, 300});
    EXPECT_FALSE(button->isPressed());
    input().touchMove(kMiddle);
    EXPECT_TRUE(button->isPressed());
    input().touchUp(kMiddle);
    EXPECT_EQ(takeLog(), "B M M E click");

    drag(kMiddle, {600, 300}, 1);
    // Lifting outside is heard as a cancel instead of an end, and there is no click.
    EXPECT_EQ(takeLog(), "B M C");

    input().touchDown(kMiddle);
    // The finger has not moved, but an inert ancestor turns the end into a cancel and must also
    // clear the pressed state.
    holderOf(button).setInert(true);
    input().touchUp(kMiddle);
    EXPECT_EQ(takeLog(), "B C");
    EXPECT_FALSE(button->isPressed());
}

TEST_F(ControlsTest, AHandlerMayReplaceItselfAndRemoveItsTree) {
    Button* button = showButton();
    button->onClick([this, button, done = note("done")] {
        // Replaces the function that is running at this moment. The button has to keep the old one
        // alive until it returns, because done is captured inside it.
        button->onClick(nullptr);
        scene.removeAllChildren();
        done();
    });
    step();
    tap(kMiddle);
    EXPECT_EQ(takeLog(), "done");
}

TEST_F(ControlsTest, ATreeRemovedUnderTheFingerLivesUntilItsHandlersHaveHeardOfIt) {
    struct Owner : Node {
        std::function<void()> onDeath;
        ~Owner() override { onDeath(); }
    };
    Button* button = showButton();
    auto* owner = create<Owner>();
    owner->onDeath = note("gone");
    owner->addChild(&holderOf(button));
    scene.addChild(owner);

    input().touchDown(kMiddle);
    // Set after the touch began, so the log starts with the cancel that the removal causes.
    button->onTouch([cancelled = note("cancelled")](TouchPhase) { cancelled(); });
    scene.removeAllChildren();
    step();
    input().touchUp(kMiddle);
    // The cancel comes before the destructor's note, and the later touchUp adds nothing.
    EXPECT_EQ(takeLog(), "cancelled gone");
}

TEST_F(ControlsTest, AButtonsChildrenSinkAndRestyleWithItsFace) {
    std::vector<const Texture*> faces;
    for (const char* face : {"up", "down", "off"}) {
        faces.push_back(textures().add(face, Image({100, 60})));
    }
    auto* button =
        show(R"({"type": "button", "name": "B", "frame": "up", "pressed": "down", "disabled": "off",
        "pressedDrop": 4, "disabledFont": "ui/fonts/button_grey.fnt", "children": [
            {"background": "#FF0000"}, {"type": "text", "name": "Label", "font": "ui/fonts/caption.fnt"}]})")
            ->find<Button>("B");
    // The face's texture and bottom, and the child's bottom.
    const auto look = [&] {
        Canvas canvas;
        canvas.begin(scene.size());
        scene.render(canvas, {});
        const DrawList& list = canvas.drawList();
        return std::tuple(list.batches.at(0).state.texture, list.quads.at(0)[0].y, list.quads.at(1)[0].y);
    };
    const Label& label = button->find<Text>("Label")->label();
    const float fontSize = label.fontSize();

    // The face is 60 high around 300, so its bottom is at 270, and the child fills it. Pressing
    // lowers the child by 4 to 266 while the face stays.
    EXPECT_EQ(look(), std::tuple(faces[0], 270, 270));
    input().touchDown(kMiddle);
    EXPECT_EQ(look(), std::tuple(faces[1], 270, 266));
    // The finger is still down here, so being disabled must win over being pressed.
    button->setEnabled(false);
    EXPECT_EQ(look(), std::tuple(faces[2], 270, 270));
    EXPECT_EQ(label.font(), "ui/fonts/button_grey.fnt");
    EXPECT_EQ(label.fontSize(), fontSize);

    Button* copy = clone(button);
    copy->setEnabled(true);
    // The copy was made from a disabled button, so it must also have received the font to return
    // to.
    EXPECT_EQ(copy->find<Text>("Label")->label().font(), "ui/fonts/caption.fnt");
}

TEST_F(ControlsTest, ACheckBoxReportsClicksButNotCode) {
    auto* box = show(R"({"type": "checkBox", "name": "Box", "size": [40, 40]})")->find<CheckBox>("Box");
    box->onToggle([&](bool selected) { note(selected ? "on" : "off")(); });
    box->setSelected(true);
    tap(*box);
    tap(*box);
    drag(kMiddle, {0, 0});
    // Selecting by code leaves no note. The two taps then switch off and on, and the drag that
    // ends elsewhere changes nothing.
    EXPECT_EQ(takeLog(), "off on");
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAlongItsTravel) {
    auto* slider =
        show(R"({"type": "slider", "name": "S", "size": [240, 24], "travelInset": 20, "scale": 2})")
            ->find<Slider>("S");
    slider->onSlide([&](SliderEvent event) {
        note("PMR"[static_cast<int>(event)] + std::to_string(slider->percent()))();
    });
    drag({300, 300}, {900, 0}, 3);
    // The travel is 240 less 20 at both ends, doubled by the scale to 400 on screen, from 200 to
    // 600. A press at 300 is therefore 25%, the moves reach 500, 700 and 900, and the values stop
    // at 100. The finger's height has no effect.
    EXPECT_EQ(takeLog(), "P25 M75 M100 M100 R100");

    slider->setMaxPercent(1000);
    slider->setPercent(250);
    // 250 of 1000 is a quarter of the 200 units of travel, and the inset adds 20.
    EXPECT_EQ(slider->thumbPosition(), (Vec2{70, 12}));
}

TEST_F(ControlsTest, ATextFieldEditsWholeCharactersWhileItHasTheFocus) {
    const Handle<TextField> field = show(R"({"type": "textField", "name": "Name", "font": "ui/fonts/text.fnt",
        "size": [300, 50], "maxLength": 4, "text": "B"})")
                                        ->find<TextField>("Name");
    // The field has no focus yet, so this x must not arrive.
    input().typeText("x");
    tap(*field);
    input().typeText("ộ\n\tđẹp");
    // The limit counts characters and not bytes: B, ộ, đ and ẹ make four and the p is refused. The
    // line break and the tab are left out without using up room.
    EXPECT_EQ(field->text(), "Bộđẹ");
    pressKey(Key::Backspace);
    EXPECT_EQ(field->text(), "Bộđ");

    // Removing the tree has to come last, because every round begins with a tap on the field.
    const std::function<void()> endings[] = {[&] { pressKey(Key::Enter); },
                                             [&] {
                                                 tap({5, 5});
                                             },
                                             [&] { scene.removeAllChildren(); }};
    for (const auto& end : endings) {
        tap(*field);
        EXPECT_TRUE(field->isEditing());
        end();
        EXPECT_EQ(input().textReceiver(), nullptr);
    }
}

}  // namespace
}  // namespace engine::testing
