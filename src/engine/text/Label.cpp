/*
 * Keeps a text with its font, size and frame, and lays it out when one of them is set, not when it
 * is drawn. The setters end in arrange(), which refreshes the layout, the mesh and the node's size
 * together; drawing and measuring then read the stored result.
 */
#include "engine/text/Label.h"

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"

namespace engine {

struct Label::Setting {
    TextLayout layout;
    TextMesh mesh;
};

// The blank font keeps _font from being null, as fontSize() and arrange() dereference it.
Label::Label() : _font(&Font::blank()), _setting(std::make_unique<Setting>()) {
    setAnchor(kAnchorCenter);
}

Label::Label(std::string_view text, const std::string& font, float fontSize) : Label() {
    _text = text;
    _fontSize = fontSize;
    // Comes last, since it arranges the label with the text and size stored above.
    setFont(font);
}

// Defined here, where Setting is complete, as unique_ptr needs that to delete it.
Label::~Label() = default;

void Label::setText(std::string_view text) {
    if (text != _text) {
        _text = text;
        arrange();
    }
}

void Label::setFont(const std::string& font) {
    if (font != _fontName) {
        _fontName = font;
        _font = font.empty() ? &Font::blank() : &Font::named(font);
        arrange();
    }
}

float Label::fontSize() const {
    return _fontSize > 0 ? _fontSize : _font->defaultSize();
}

void Label::setFontSize(float size) {
    _fontSize = size;
    arrange();
}

void Label::setBox(Size box, Wrap wrap) {
    _frame.box = box;
    _frame.wrap = wrap;
    arrange();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    _frame.horizontal = horizontal;
    _frame.vertical = vertical;
    arrange();
}

Size Label::textSize() const {
    return _setting->layout.textSize();
}

Vec2 Label::textEnd() const {
    return _setting->layout.end();
}

bool Label::isShortened() const {
    return _setting->layout.isShortened();
}

void Label::copyTextProperties(const Label& other) {
    _text = other._text;
    _fontName = other._fontName;
    // Fonts are never unloaded, so the pointer can be shared.
    _font = other._font;
    _fontSize = other._fontSize;
    _frame = other._frame;
    arrange();
}

void Label::draw(Canvas& canvas, const DrawState& state) {
    _setting->mesh.draw(canvas, state, _setting->layout, _font->paint());
}

void Label::arrange() {
    _setting->layout.arrange(_text, *_font, fontSize(), _frame);
    // The mesh can't tell by itself that the layout changed, and would go on drawing the old
    // glyphs.
    _setting->mesh.invalidate();
    setSize(_setting->layout.bounds());
}

}  // namespace engine
