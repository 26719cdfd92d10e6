/*
 * Loads the update notice and wires its two buttons, both of which close it, one after opening the
 * store. The texts are set in one place, which serves both the first showing and a later change of
 * language.
 */
#include "popups/SuggestUpdatePopup.h"

#include "bridge/CallToOtherLanguage.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ClickSound.h"

namespace quav {

using engine::Button;
using engine::Text;

bool SuggestUpdatePopup::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/SuggestUpdatePopup.csb");
    onClickWithSound(_panel->find("ButtonLater"), [this] { close(false); });
    onClickWithSound(_panel->find("ButtonUpdate"), [this] {
        CallToOtherLanguage::getInstance()->openAppInStore();
        close(false);
    });
    changeLanguage(TextManager::getInstance()->getLanguageType());
    return true;
}

// The language itself is not needed, since text() is asked by id alone. This also overwrites a
// message set through initValue.
void SuggestUpdatePopup::changeLanguage(Language) {
    _panel->find<Text>("LabelTitle")->setText(text(TextId::UpdateTitle));
    _panel->find<Text>("TextContent")->setText(text(TextId::UpdateAvailable));
    _panel->find<Button>("ButtonLater")->setLabel(text(TextId::UpdateLater));
    _panel->find<Button>("ButtonUpdate")->setLabel(text(TextId::UpdateNow));
}

// Call it after init, which loads the panel and puts in the standard message that an empty
// argument leaves standing.
void SuggestUpdatePopup::initValue(const std::string& message) {
    if (!message.empty()) {
        _panel->find<Text>("TextContent")->setText(message);
    }
}

}  // namespace quav
