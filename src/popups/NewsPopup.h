#pragma once

#include "common/JsonFwd.h"
#include "ui/base/InterfacePopupBoard.h"

namespace engine {
class PageView;
}

namespace quav {

struct NewsEntry;

/// Advertises another app, drawn by chance from the news. It cannot be closed in its first seconds.
class NewsPopup : public InterfacePopupBoard {
public:
    /// Opens the popup over `parent` if news is due and a page is drawn. The flag changes nothing.
    static bool showNewsPopup(engine::Node* parent, bool = false);

    NewsPopup();
    bool init() override;

    /// False if the draw gave no page.
    bool loadNews(const JsonValue& news);

    void open() override;

private:
    void addPage(const NewsEntry& entry);
    void updateIndicators();

    engine::PageView* _pages = nullptr;
    engine::Widget* _indicators = nullptr;
    engine::Handle<engine::Widget> _pageTemplate;
    engine::Handle<engine::Widget> _indicatorTemplate;
};

}  // namespace quav
