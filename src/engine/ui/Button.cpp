/*
 * Shows a button's state while drawing, by changing the transform handed down and picking the
 * picture. The whole button is first shrunk and lowered, then its own face is chosen, and that
 * step may undo the lowering for the face alone. Fonts of child texts are instead switched when
 * the state changes.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.94f;

DrawState raised(const DrawState& state, float height) {
    return {state.transform * Transform{.offset = {0, height}}, state.color};
}

DrawState scaledAbout(const DrawState& state, Vec2 center, float scale) {
    // The offset keeps the centre in place: at 100 with scale 0.94, 94 + 6 is 100 again.
    return {state.transform * Transform{{scale, 0}, {0, scale}, center * (1 - scale)}, state.color};
}

}  // namespace

void Button::setLabel(std::string_view text) {
    find<Text>("Label")->setText(text);
}

void Button::setFrames(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    setFrame(normal);
    _look.pressed.setFrame(pressed);
    _look.disabled.setFrame(disabled);
}

void Button::setDisabledFont(const std::string& font) {
    _look.disabledFont = font;
    // Applied at once, so a button that is already disabled takes the new font.
    onStateChanged();
}

void Button::copyFrom(const Button& other) {
    ImageView::copyFrom(other);
    _look = other._look;
}

void Button::onStateChanged() {
    // Looks at direct children only; texts nested deeper keep their font.
    for (Node* child : children()) {
        if (auto* text = dynamic_cast<Text*>(child)) {
            text->overrideFont(isEnabled() ? "" : _look.disabledFont);
        }
    }
}

// The pressed look is only drawn: no position or scale changes, so it never fights an animation.
void Button::drawWithChildren(Canvas& canvas, const DrawState& state) {
    if (!looksPressed()) {
        ImageView::drawWithChildren(canvas, state);
        return;
    }
    const DrawState scaled = scaledAbout(state, size().center(), _look.shrinks ? kPressedScale : 1);
    // The drop is applied inside the scaled space, so with shrinking a drop of 10 sinks 9.4.
    ImageView::drawWithChildren(canvas, raised(scaled, -_look.drop));
}

// Raising by the drop cancels the sinking from drawWithChildren, so with a pressed picture only
// the children move. Without one the normal face sinks along with them.
void Button::draw(Canvas& canvas, const DrawState& state) {
    if (looksPressed() && !_look.pressed.frame().empty()) {
        // The pressed picture shows its own drop.
        drawPicture(canvas, raised(state, _look.drop), _look.pressed);
    } else if (!isEnabled() && !_look.disabled.frame().empty()) {
        drawPicture(canvas, state, _look.disabled);
    } else {
        ImageView::draw(canvas, state);
    }
}

}  // namespace engine
