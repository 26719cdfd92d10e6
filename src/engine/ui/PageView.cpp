#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A drag turns the page if, carried on at its speed for this long, it would cover this share of the view.
constexpr float kFlingSeconds = 0.15f;
constexpr float kTurnShare = 0.25f;

int signOf(float value) {
    return (value > 0) - (value < 0);
}

}  // namespace

PageView::PageView() {
    setDirection(ScrollDirection::Horizontal);
    setBounce(true);
}

void PageView::addPage(Node* page) {
    content()->addChild(page, 0);
    layOut();
}

void PageView::removeAllPages() {
    content()->removeAllChildren();
    layOut();
}

void PageView::scrollToPage(int index) {
    if (index >= 0 && index < pageCount()) {
        _current = index;
        glideTo(offsetOf(index));
    }
}

void PageView::layOut() {
    for (int index = 0; index < pageCount(); ++index) {
        Node& page = *pages()[index];
        page.setSize(size());
        page.setPosition({offsetOf(index) + page.anchor().x * size().width, page.anchor().y * size().height});
    }
    resizeContent({offsetOf(pageCount()), 0});
    _current = std::clamp(_current, 0, std::max(pageCount() - 1, 0));
    jumpTo(offsetOf(_current));
}

void PageView::onDragEnded(float velocity) {
    const float reach = offset() + velocity * kFlingSeconds - offsetOf(_current);
    turnBy(std::abs(reach) > kTurnShare * size().width ? signOf(reach) : 0);
}

void PageView::scrollByWheel(float notches) {
    // A wheel sends many events for one roll: the next counts only when the last turn is nearly done.
    if (std::abs(offset() - offsetOf(_current)) < kTurnShare * kTurnShare * size().width) {
        turnBy(signOf(notches));
    }
}

void PageView::turnBy(int pages) {
    const int before = _current;
    scrollToPage(std::clamp(_current + pages, 0, std::max(pageCount() - 1, 0)));
    if (_current != before) {
        notify(_turnHandler);
    }
}

}  // namespace engine
