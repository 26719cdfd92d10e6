#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows text in a font of docs/fonts.md. It is as large as its text until it is given a size;
/// from then on the text wraps and shrinks into that box (a height of 0 grows with the lines).
class Text : public Widget {
public:
    Text();
    /// Size 0 is the font's own.
    Text(std::string_view text, const std::string& font, float fontSize = 0);

    const std::string& text() const;
    void setText(std::string_view text);
    void setFont(const std::string& font);
    void setFontSize(float size);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Center);
    /// Whether lines break at the edge of the box; they do at first.
    void setWrap(Wrap wrap);
    /// For a text without a box: it shrinks rather than grow wider than this. 0 is no limit.
    void setMaxWidth(float width);
    /// Shows the text in another font at the same size, until called with the empty name.
    void overrideFont(const std::string& font);

    /// What is drawn: tells the size of the lines, and whether they were shortened.
    const Label& label() const { return *_label; }

    Node* copyAlone() const override { return copyOf(*this); }
    void copyFrom(const Text& other);

protected:
    void onSizeChanged() override;
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    struct Style {
        std::string font;
        std::string overridingFont;
        float fontSize = 0;
        float maxWidth = 0;
        Size box;
        Wrap wrap = Wrap::Words;
    };

    void applyFont();
    void refit();

    Handle<Label> _label;
    Style _style;
};

}  // namespace engine
