/*
 * Runs the help window, a page view with a strip of tabs and two arrows. setContent fills the
 * pages and makes one tab for each, whose index is the page's index. Tabs and arrows go through
 * turnTo, and the page view reports its own turns by a callback; both paths end in
 * markCurrentPage, which brings the arrows and tabs in line with the current page. The close
 * button and the Back key share close, which starts the closing motion once.
 */
#include "table/TutorialView.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/PageView.h"
#include "table/RulesPage.h"
#include "ui/base/PanelMotion.h"
#include "ui/base/ScreenScale.h"
#include "ui/widgets/ClickSound.h"

namespace quav {
namespace {

constexpr float kTabGap = 15;

}  // namespace

TutorialView* TutorialView::createWithRules() {
    auto* view = engine::create<TutorialView>();
    view->setName("TutorialView");
    view->setContent({engine::create<RuleCalculationScoreLayout>(),
                      engine::create<RuleCalculationMoneyBetLayout>(),
                      engine::create<RuleDefinitionTermsLayout>()});
    return view;
}

bool TutorialView::init() {
    setTouchMode(engine::TouchMode::Swallow);
    setKeysEnabled(true);
    _root = engine::loadLayoutNode("ui/Common/TutorialLayout.csb");
    addChild(_root);
    _root->find("LayoutContent")->setScale(screenScale());

    _pageView = _root->find<engine::PageView>("PageViewContent");
    _pageView->onPageTurned([this] { markCurrentPage(); });
    onClickWithSound(_root->find("ButtonClose"), [this] { close(); });
    onClickWithSound(_root->find("ButtonMoveLeft"), [this] { turnTo(_pageView->currentPage() - 1); });
    onClickWithSound(_root->find("ButtonMoveRight"), [this] { turnTo(_pageView->currentPage() + 1); });
    return true;
}

// Old pages and tabs go first, so it can be called again with other content. The template "Button"
// is not in _tabs and so survives to be cloned. The marks come last because they need the final
// page count.
void TutorialView::setContent(const std::vector<engine::Widget*>& pages) {
    _pageView->removeAllPages();
    for (const auto& tab : _tabs) {
        tab->removeFromParent();
    }
    _tabs.clear();
    for (engine::Widget* page : pages) {
        _pageView->addPage(page);
        addTab(_pageView->pageCount() - 1, page->name());
    }
    layOutTabs();
    markCurrentPage();
}

// The tab is a copy of the strip's own "Button", shown explicitly whatever the template's
// visibility. The click handler keeps the page's index, which holds until setContent replaces all
// tabs.
void TutorialView::addTab(int page, const std::string& title) {
    engine::Widget* strip = _root->find("PanelButton");
    engine::Button* tab = engine::clone(strip->child<engine::Button>("Button"));
    tab->setName("Tab" + std::to_string(page));
    tab->setTag(page);
    tab->setLabel(title);
    tab->setVisible(true);
    onClickWithSound(tab, [this, page] { turnTo(page); });
    strip->addChild(tab);
    _tabs.emplace_back(tab);
}

// The strip is made just wide enough for the tabs, with no gap after the last. Three tabs 100 wide
// give a pitch of 115, a strip of 3 * 115 - 15 = 330 and positions 50, 165 and 280.
void TutorialView::layOutTabs() {
    engine::Widget* strip = _root->find("PanelButton");
    const float tabWidth = strip->child("Button")->size().width;
    const float pitch = tabWidth + kTabGap;
    strip->setSize({static_cast<float>(_tabs.size()) * pitch - kTabGap, strip->size().height});
    float x = tabWidth / 2;
    for (const auto& tab : _tabs) {
        tab->setPositionX(x);
        x += pitch;
    }
}

void TutorialView::turnTo(int page) {
    _pageView->scrollToPage(page);
    markCurrentPage();
}

// An arrow is hidden where there is no page to go to: of three pages, page 0 has no left arrow and
// page 2 no right one. This is what keeps the arrows' plus or minus one within range. The current
// page's tab is disabled, so it cannot be pressed again.
void TutorialView::markCurrentPage() {
    const int current = _pageView->currentPage();
    _root->find("ButtonMoveLeft")->setVisible(current > 0);
    _root->find("ButtonMoveRight")->setVisible(current + 1 < _pageView->pageCount());
    for (int page = 0; page < std::ssize(_tabs); ++page) {
        _tabs[page]->setEnabled(page != current);
    }
}

void TutorialView::onEnter() {
    playPanelOpening(*_root, 1);
}

// The flag is set on the first call, so a second click or a Back key during the closing motion
// does not start it again.
void TutorialView::close() {
    if (!std::exchange(_closing, true)) {
        playPanelClosing(*_root, *this);
    }
}

// Stopping the event keeps the same key press from reaching listeners further on. The click is
// played by hand because no button is involved.
void TutorialView::onKeyReleased(engine::KeyEvent& event) {
    if (event.key == engine::Key::Back) {
        event.stopPropagation();
        playClick();
        close();
    }
}

}  // namespace quav
