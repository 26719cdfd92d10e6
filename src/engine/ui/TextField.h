#pragma once

#include <cstddef>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line of text that the user edits after clicking it; Enter, the back key or a touch elsewhere ends
/// that.
class TextField : public Text, private TextReceiver {
public:
    TextField();

    /// Typing stops at this many characters. 0 is no limit.
    void setMaxLength(std::size_t characters) { _maxLength = characters; }
    bool isEditing() const;
    void beginEditing();
    void endEditing();

    bool onTouchBegan(const Touch& touch) override;

    Node* copyAlone() const override { return copyOf(*this); }
    void copyFrom(const TextField& other);

protected:
    void onExit() override { endEditing(); }
    void react(TouchPhase phase, const Touch& touch) override;
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    void onTextTyped(std::string_view utf8) override;
    bool onEditingKey(Key key) override;
    void restartBlinking();

    Handle<Text> _caret;
    std::size_t _maxLength = 0;
};

}  // namespace engine
