#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class PageView;
}

namespace quav {

/// The help window: pages side by side, reached by tabs, arrows or a swipe. Add it to a scene at
/// kPopupZOrder; it removes itself when closed.
class TutorialView : public engine::Layer {
public:
    /// The game's help: named "TutorialView", with the three pages of rules.
    static TutorialView* createWithRules();

    bool init() override;

    /// Each page's name is the title of its tab.
    void setContent(const std::vector<engine::Widget*>& pages);
    void close();

    bool onTouchBegan(const engine::Touch&) override { return true; }
    bool onWheel(const engine::WheelEvent&) override { return true; }
    void onKeyReleased(engine::KeyEvent& event) override;

protected:
    void onEnter() override;

private:
    void addTab(int page, const std::string& title);
    void layOutTabs();
    void turnTo(int page);
    void markCurrentPage();

    engine::Handle<engine::Widget> _root;
    engine::PageView* _pageView = nullptr;
    std::vector<engine::Handle<engine::Widget>> _tabs;
    bool _closing = false;
};

}  // namespace quav
