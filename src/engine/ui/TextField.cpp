/*
 * Edits a text at its end while the field is the input's text receiver; that registration is the
 * only record of editing. A click registers the field and starts the caret's blinking, then typed
 * text and keys arrive through the receiver's methods and change the text by setText. endEditing
 * undoes both, and may be called when nothing is being edited.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include <utf8cpp/utf8.h>

#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr std::string_view kBlinkTimer = "blink";
constexpr float kBlinkSeconds = 0.5f;

std::u32string decode(std::string_view text) {
    // Invalid bytes are replaced first, because utf8to32 throws on them.
    return utf8::utf8to32(utf8::replace_invalid(text));
}

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

}  // namespace

TextField::TextField() : _caret(create<Text>()) {
    setTouchable(true);
    setWrap(Wrap::None);
}

bool TextField::isEditing() const {
    return input().textReceiver() == this;
}

void TextField::beginEditing() {
    if (!isOnStage()) {
        return;
    }
    input().setTextReceiver(this);
    // Taken from the label, not the style, so that the caret also matches an overriding font.
    _caret->setFont(label().font());
    _caret->setFontSize(label().fontSize());
    _caret->setText("|");
    restartBlinking();
}

void TextField::endEditing() {
    unschedule(kBlinkTimer);
    // Another field may be the receiver by now, and its editing has to go on.
    if (isEditing()) {
        input().setTextReceiver(nullptr);
    }
}

bool TextField::onTouchBegan(const Touch& touch) {
    const bool touched = Text::onTouchBegan(touch);
    if (!touched) {
        endEditing();
    }
    return touched;
}

void TextField::copyFrom(const TextField& other) {
    Text::copyFrom(other);
    _maxLength = other._maxLength;
}

void TextField::react(TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Ended) {
        beginEditing();
    }
}

void TextField::draw(Canvas& canvas, const DrawState& state) {
    Text::draw(canvas, state);
    if (isEditing()) {
        // The caret is not a child of the field, so it is placed and rendered here, after the text
        // whose end it marks.
        _caret->setPosition(label().textEnd());
        _caret->render(canvas, state);
    }
}

void TextField::onTextTyped(std::string_view utf8) {
    if (!isInteractive()) {
        return;
    }
    std::u32string characters = decode(text());
    for (const char32_t typed : decode(utf8)) {
        // The limit counts code points, not bytes: with a limit of 5, "abcd" and a typed "xyz"
        // give "abcdx". A text that is already longer is not cut.
        if (!isControl(typed) && (_maxLength == 0 || characters.size() < _maxLength)) {
            characters.push_back(typed);
        }
    }
    setText(utf8::utf32to8(characters));
    restartBlinking();
}

bool TextField::onEditingKey(Key key) {
    if (key != Key::Backspace) {
        endEditing();
        // The back key goes on to close whatever holds the field.
        return key == Key::Enter;
    }
    if (std::u32string characters = decode(text()); !characters.empty() && isInteractive()) {
        characters.pop_back();
        setText(utf8::utf32to8(characters));
        restartBlinking();
    }
    return true;
}

void TextField::restartBlinking() {
    _caret->setVisible(true);
    scheduleEvery(kBlinkTimer, kBlinkSeconds, [this] { _caret->setVisible(!_caret->isVisible()); });
}

}  // namespace engine
