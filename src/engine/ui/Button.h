#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// A face that changes while pressed or disabled, and takes its children along. Without a frame it is an
/// invisible touch area.
class Button : public ImageView {
public:
    Button() { setTouchable(true); }

    /// Sets the text of the descendant "Label".
    void setLabel(std::string_view text);
    /// An empty name keeps the normal face for that state.
    void setFrames(const std::string& normal, const std::string& pressed, const std::string& disabled);
    /// How far the children sink while the button is pressed.
    void setPressedDrop(float drop) { _look.drop = drop; }
    /// Whether the whole button shrinks a little while pressed.
    void setPressScale(bool shrinks) { _look.shrinks = shrinks; }
    /// The font of the button's text children while it is disabled.
    void setDisabledFont(const std::string& font);

    Node* copyAlone() const override { return copyOf(*this); }
    void copyFrom(const Button& other);

protected:
    void onStateChanged() override;
    void draw(Canvas& canvas, const DrawState& state) override;
    void drawWithChildren(Canvas& canvas, const DrawState& state) override;
    bool reshapesChildren() const override { return true; }

private:
    struct Look {
        Picture pressed;
        Picture disabled;
        std::string disabledFont;
        float drop = 0;
        bool shrinks = false;
    };

    bool looksPressed() const { return isPressed() && isEnabled(); }

    Look _look;
};

}  // namespace engine
