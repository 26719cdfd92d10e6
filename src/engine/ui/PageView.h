#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// Pages side by side, each made as large as the view, of which a swipe brings the next.
class PageView : public ScrollView {
public:
    PageView();

    const std::vector<Handle<Node>>& pages() const { return content()->children(); }
    int pageCount() const { return static_cast<int>(pages().size()); }
    void addPage(Node* page);
    void removeAllPages();

    /// The page that is shown or being scrolled to; 0 when there are none.
    int currentPage() const { return _current; }
    /// An index out of range does nothing. Does not call the handler.
    void scrollToPage(int index);
    /// Called when the user has turned to another page.
    void onPageTurned(std::function<void()> handler) { _turnHandler = std::move(handler); }

    void layOut() override;

    Node* copyAlone() const override { return copyOf(*this); }

protected:
    void onDragEnded(float velocity) override;
    void scrollByWheel(float notches) override;

private:
    float offsetOf(int page) const { return static_cast<float>(page) * size().width; }
    void turnBy(int pages);

    int _current = 0;
    std::function<void()> _turnHandler;
};

}  // namespace engine
