/*
 * Shows one mail's title and text. The panel is loaded in init, so that has to run before
 * initValue.
 */
#include "popups/MailboxContentPopup.h"

#include "common/Text.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ClickSound.h"

namespace quav {

using engine::Text;

bool MailboxContentPopup::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/MailboxContentPopup.csb");
    _panel->find<Text>("LabelTitle")->setText(text(TextId::MailboxTitle));
    onClickWithSound(_panel->find("ButtonClose"), [this] { close(false); });
    return true;
}

void MailboxContentPopup::initValue(const std::string& title, const std::string& content) {
    _panel->find<Text>("TextTitle")->setText(title);
    _panel->find<Text>("TextContent")->setText(content);
    // Comes after both texts are set, since their length can change the height of the letter.
    _panel->find("ListViewLetter")->layOut();
}

}  // namespace quav
