/*
 * Fills a two-button panel with a question and reports the answer through one callback. init has
 * to run first, since the setters look up children of the panel it loads. Both buttons and
 * dismissing end in answer, and a change of content or panel size goes through arrangeLines.
 */
#include "popups/YesNoConfirmPopup.h"

#include "common/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ClickSound.h"

namespace quav {

using engine::Button;
using engine::Text;

bool YesNoConfirmPopup::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/YesNoConfirmPopup.csb");
    _panel->find<Text>("LabelTitle")->setText(text(TextId::ConfirmTitle));
    setButtonLabel(text(TextId::Yes), text(TextId::No));
    _panel->find("ButtonYes")->onClick([this] { onYesButtonClick(); });
    _panel->find("ButtonNo")->onClick([this] { onNoButtonClick(); });
    return true;
}

void YesNoConfirmPopup::setContent(const std::string& line1, const std::string& line2) {
    _panel->find<Text>("TextContent1")->setText(line1);
    auto* second = _panel->find<Text>("TextContent2");
    second->setText(line2);
    // Set before arrangeLines, which reads this visibility.
    second->setVisible(!line2.empty());
    arrangeLines();
}

void YesNoConfirmPopup::setButtonLabel(const std::string& yes, const std::string& no) {
    _panel->find<Button>("ButtonYes")->setLabel(yes);
    _panel->find<Button>("ButtonNo")->setLabel(no);
}

void YesNoConfirmPopup::setSize(float width, float height) {
    _panel->setSize({width, height});
    arrangeLines();
}

// The first line gets the height that a visible second line leaves: 200 less 50 gives 150, aligned
// to the bottom so that the two stay together. Alone, it is centred in the full 200.
void YesNoConfirmPopup::arrangeLines() {
    auto* first = _panel->find<Text>("TextContent1");
    const auto* second = _panel->find<Text>("TextContent2");
    engine::Size room = first->parent()->size();
    if (second->isVisible()) {
        room.height -= second->size().height;
    }
    first->setSize(room);
    first->setAlignment(engine::HAlign::Center,
                        second->isVisible() ? engine::VAlign::Bottom : engine::VAlign::Center);
}

void YesNoConfirmPopup::answer(YesNoConfirmResult result) {
    playClick();
    // A copy, since the callback may set another.
    if (const Callback callback = _callback) {
        callback(result);
    }
}

}  // namespace quav
