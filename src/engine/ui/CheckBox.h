#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// A box whose mark a click turns on and off.
class CheckBox : public ImageView {
public:
    CheckBox() { setTouchable(true); }

    bool isSelected() const { return _selected; }
    /// Does not call the handler.
    void setSelected(bool selected) { _selected = selected; }
    /// Called after a click has changed the box.
    void onToggle(std::function<void(bool selected)> handler) { _toggleHandler = std::move(handler); }
    /// The mark is centred on the box, and scaled as the box's picture is.
    void setMark(const std::string& frame) { _mark.setFrame(frame); }

    Node* copyAlone() const override { return copyOf(*this); }
    void copyFrom(const CheckBox& other);

protected:
    void react(TouchPhase phase, const Touch& touch) override;
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    Picture _mark;
    bool _selected = false;
    std::function<void(bool)> _toggleHandler;
};

}  // namespace engine
