#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// Where items lie across a list: Start is its left, or its top.
enum class Gravity { Start, Center, End };

/// A scroll view that lines its items up. Call `layOut` after changing an item's size.
class ListView : public ScrollView {
public:
    struct Spacing {
        float between = 0;
        /// Before the first item and after the last.
        float padding = 0;
        Gravity gravity = Gravity::Center;
    };

    const std::vector<Handle<Node>>& items() const { return content()->children(); }
    int itemCount() const { return static_cast<int>(items().size()); }
    void addItem(Node* item);
    void removeItem(Node* item);
    void removeAllItems();

    void setSpacing(const Spacing& spacing);
    /// Scrolls at once so that the item is as near the middle as the ends allow.
    void showItem(int index);
    /// Called for a tap on an item, also on a button inside it, before that button's click.
    void onItemSelected(std::function<void(int index)> handler) { _selectionHandler = std::move(handler); }

    void layOut() override;

    Node* copyAlone() const override { return copyOf(*this); }
    void copyFrom(const ListView& other);

protected:
    void onTapped(Vec2 world) override;

private:
    /// `along` is the distance of the item's near edge from the list's start.
    void place(Node& item, float along) const;

    Spacing _spacing;
    std::function<void(int)> _selectionHandler;
};

}  // namespace engine
