/*
 * Opens the tutorial in a scene and checks its page controls, its hold on input and its labels.
 * The first test reads arrows, tabs and page as one short string after each action, so that a
 * control out of step shows up as a wrong character. The others look at what is left on the scene
 * after Back, and at the text nodes in each language.
 */
#include "common/TextManager.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "popups/NotifyPopup.h"
#include "popups/PopupTest.h"
#include "table/TutorialView.h"

namespace quav::test {
namespace {

class Help : public PopupTest {
protected:
    void openHelp() {
        scene.addChild(TutorialView::createWithRules(), kPopupZOrder);
        run(0.25);
    }

    // The arrows that show, around the tabs: "o" for one that can be pressed, the page in view for the
    // other.
    std::string controls() {
        // Gives a page that is still moving a second to settle before it is read.
        run(1);
        const int page = shown<engine::PageView>()->currentPage();
        std::string seen = shown("ButtonMoveLeft") ? "<" : "";
        for (const char* tab : {"Tab0", "Tab1", "Tab2"}) {
            // The page comes from the view and the disabled tab from the widgets: "<o1o>" needs
            // page 1, Tab1 disabled and both arrows.
            seen += shown<engine::Widget>(tab)->isEnabled() ? "o" : std::to_string(page);
        }
        return seen + (shown("ButtonMoveRight") ? ">" : "");
    }
};

TEST_F(Help, ArrowsTabsAndSwipesKeepInStep) {
    openHelp();
    EXPECT_EQ(controls(), "0oo>");
    press("ButtonMoveRight");
    EXPECT_EQ(controls(), "<o1o>");
    press("Tab2");
    EXPECT_EQ(controls(), "<oo2");
    // A swipe to the right goes back a page, from 2 to 1.
    drag({300, 300}, {800, 300});
    EXPECT_EQ(controls(), "<o1o>");
    press("ButtonMoveLeft");
    EXPECT_EQ(controls(), "0oo>");
    press("ButtonClose");
    EXPECT_FALSE(shown<TutorialView>());
}

TEST_F(Help, KeepsTouchesAndTheBackKeyFromWhatIsBehindIt) {
    open(boards().createNotifyPopup());
    openHelp();
    tapOutside();
    pressKey(engine::Key::Back);
    // The second press comes before any time has run, and must not reach the popup behind.
    pressKey(engine::Key::Back);
    run(0.25);
    EXPECT_FALSE(shown<TutorialView>());
    EXPECT_TRUE(shown<NotifyPopup>());
}

TEST_F(Help, EveryLabelIsWrittenInFullInBothLanguages) {
    for (const Language language : {Language::Vietnamese, Language::English}) {
        // Set before the view is built, so that its labels are made in this language.
        TextManager::getInstance()->setLanguageType(language);
        openHelp();
        for (const engine::Node* node : shownNodes()) {
            if (const auto* label = dynamic_cast<const engine::Text*>(node)) {
                EXPECT_NE(label->text(), "") << label->name();
                EXPECT_FALSE(label->label().isShortened()) << label->text();
            }
        }
        press("ButtonClose");
    }
}

}  // namespace
}  // namespace quav::test
