/*
 * Keeps items in a row along the scroll axis and turns taps into item indices. Adding, removing
 * and respacing all end in `layOut`, which sums the item lengths, sizes the content to fit and
 * then gives each item its place. An item's index is its place among the content's children.
 */
#include "engine/ui/ListView.h"

namespace engine {
namespace {

// The share of the spare room that goes before an item, at its left or its top.
float shareBefore(Gravity gravity) {
    return gravity == Gravity::Start ? 0 : gravity == Gravity::Center ? 0.5f : 1;
}

}  // namespace

void ListView::addItem(Node* item) {
    // One z order for all keeps the items in the order of adding.
    content()->addChild(item, 0);
    layOut();
}

void ListView::removeItem(Node* item) {
    if (item && item->parent() == content()) {
        item->removeFromParent();
        layOut();
    }
}

void ListView::removeAllItems() {
    content()->removeAllChildren();
    layOut();
}

void ListView::setSpacing(const Spacing& spacing) {
    _spacing = spacing;
    layOut();
}

void ListView::showItem(int index) {
    if (index >= 0 && index < itemCount()) {
        const Vec2 center = items()[index]->boundingBox().center();
        // Both branches measure from the list's start; y grows upwards, so a vertical list
        // subtracts from the content's height. Taking off half the view puts the centre in the
        // middle.
        jumpTo((isHorizontal() ? center.x : innerSize().height - center.y) - lengthOf(size()) / 2);
    }
}

void ListView::layOut() {
    pinChildren(*content(), size());
    // Starts one gap short, since the loop adds a gap after the last item too. Three items of 50
    // with gaps of 10 and padding 5 give 0 + 3 * 60 = 180. An empty list may come out negative,
    // which `resizeContent` raises to the view's size.
    float length = 2 * _spacing.padding - _spacing.between;
    for (const Node* item : items()) {
        length += lengthOf(item->boundingBox().size) + _spacing.between;
    }
    resizeContent(isHorizontal() ? Size{length, 0} : Size{0, length});

    float along = _spacing.padding;
    for (Node* item : items()) {
        place(*item, along);
        along += lengthOf(item->boundingBox().size) + _spacing.between;
    }
}

void ListView::place(Node& item, float along) const {
    const Rect box = item.boundingBox();
    const Size spare{innerSize().width - box.size.width, innerSize().height - box.size.height};
    const float share = shareBefore(_spacing.gravity);
    const Vec2 corner = isHorizontal() ? Vec2{along, spare.height * (1 - share)}
                                       : Vec2{spare.width * share, spare.height - along};
    // Moves the item by the distance between its box's corner and the wanted one, so its anchor
    // doesn't matter.
    item.setPosition(item.position() - box.origin + corner);
}

void ListView::copyFrom(const ListView& other) {
    _spacing = other._spacing;
    ScrollView::copyFrom(other);
}

void ListView::onTapped(Vec2 world) {
    for (int index = 0; index < itemCount(); ++index) {
        if (items()[index]->isVisible() && items()[index]->containsWorldPoint(world)) {
            notify(_selectionHandler, index);
            return;
        }
    }
}

}  // namespace engine
