#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/TextFrame.h"

namespace engine {

class Font;

/// Shows UTF-8 text in one of the fonts of docs/fonts.md. It is anchored at its centre and is as
/// large as its text, or as its box: size it with setBox, not setSize.
class Label : public Node {
public:
    Label();
    /// `font` is a baked description, such as "ui/fonts/text.fnt"; size 0 is the font's own.
    Label(std::string_view text, const std::string& font, float fontSize = 0);
    ~Label() override;

    const std::string& text() const { return _text; }
    void setText(std::string_view text);

    const std::string& font() const { return _fontName; }
    /// Keeps a size given with setFontSize.
    void setFont(const std::string& font);
    /// Before any shrinking.
    float fontSize() const;
    /// 0 goes back to the font's own size.
    void setFontSize(float size);

    const TextFrame& frame() const { return _frame; }
    /// Text too large for the box shrinks to 80 %, then ends in an ellipsis. A side of 0 is open.
    void setBox(Size box, Wrap wrap = Wrap::None);
    /// Centred both ways at first.
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Center);

    /// What the lines take up, which may be less than the box.
    Size textSize() const;
    /// Where a caret goes: after the last character and halfway up its line, in the label's own space.
    Vec2 textEnd() const;
    /// Whether some of the text had to give way to an ellipsis.
    bool isShortened() const;

    /// Takes on the other label's text, font, size, box and alignment, for cloning.
    void copyTextProperties(const Label& other);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    struct Setting;

    void arrange();

    std::string _text;
    std::string _fontName;
    const Font* _font = nullptr;
    float _fontSize = 0;
    TextFrame _frame;
    std::unique_ptr<Setting> _setting;
};

}  // namespace engine
