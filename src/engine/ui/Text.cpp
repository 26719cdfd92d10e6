/*
 * Keeps a label inside a widget and the widget's size equal to the label's. Font changes go
 * through applyFont, which ends in refit; refit gives the label its box and calls setSize with the
 * result. That comes back through onSizeChanged, which passes over a size equal to the label's and
 * takes a different one as the new box.
 */
#include "engine/ui/Text.h"

namespace engine {

Text::Text() : _label(create<Label>()) {
    _label->setAnchor({});
}

Text::Text(std::string_view text, const std::string& font, float fontSize) : Text() {
    _style.fontSize = fontSize;
    setFont(font);
    setText(text);
}

const std::string& Text::text() const {
    return _label->text();
}

void Text::setText(std::string_view text) {
    if (text != _label->text()) {
        _label->setText(text);
        refit();
    }
}

void Text::setFont(const std::string& font) {
    _style.font = font;
    applyFont();
}

void Text::setFontSize(float size) {
    _style.fontSize = size;
    applyFont();
}

void Text::overrideFont(const std::string& font) {
    if (std::exchange(_style.overridingFont, font) != font) {
        applyFont();
    }
}

void Text::setAlignment(HAlign horizontal, VAlign vertical) {
    _label->setAlignment(horizontal, vertical);
}

void Text::setWrap(Wrap wrap) {
    _style.wrap = wrap;
    refit();
}

void Text::setMaxWidth(float width) {
    _style.maxWidth = width;
    refit();
}

void Text::copyFrom(const Text& other) {
    _label->copyTextProperties(*other._label);
    _style = other._style;
    Widget::copyFrom(other);
}

void Text::onSizeChanged() {
    if (size() != _label->size()) {
        // With a box of 200 x 0 and a label 40 high, a new size of 300 x 40 leaves the height
        // open, while 300 x 50 fixes it at 50.
        const bool heightStaysOpen =
            _style.box.width > 0 && _style.box.height == 0 && size().height == _label->size().height;
        _style.box = {size().width, heightStaysOpen ? 0 : size().height};
        refit();
    }
    Widget::onSizeChanged();
}

void Text::draw(Canvas& canvas, const DrawState& state) {
    _label->render(canvas, state);
}

void Text::applyFont() {
    if (_style.font.empty()) {
        return;
    }
    _label->setFont(_style.font);
    _label->setFontSize(_style.fontSize);
    if (!_style.overridingFont.empty()) {
        // Fixes the size in use under the first font, so that a style size of 0 does not turn into
        // the overriding font's own size.
        _label->setFontSize(_label->fontSize());
        _label->setFont(_style.overridingFont);
    }
    refit();
}

void Text::refit() {
    const bool hasBox = _style.box.width > 0;
    const Wrap wrap = hasBox ? _style.wrap : Wrap::None;
    // A label narrowed for maxWidth differs from the style here, so it goes back to its unboxed
    // size before it is measured again.
    if (_label->frame().box != _style.box || _label->frame().wrap != wrap) {
        _label->setBox(_style.box, wrap);
    }
    if (!hasBox && _style.maxWidth > 0 && _label->size().width > _style.maxWidth) {
        _label->setBox({_style.maxWidth, 0});
    }
    setSize(_label->size());
}

}  // namespace engine
