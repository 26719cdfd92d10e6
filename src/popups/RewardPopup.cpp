#include "popups/RewardPopup.h"

#include "common/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ClickSound.h"

namespace quav {

using engine::Button;
using engine::Text;

RewardPopup::RewardPopup() {
    _closeOnBack = false;
    _closeOnTouchOutside = false;
}

bool RewardPopup::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/RewardPopup.csb");
    _panel->find<Text>("LabelTitle")->setText(text(TextId::RewardTitle));
    onClickWithSound(_panel->find("ButtonGetGold"), [this] { onGetRewardButtonClick(); });
    SoundManager::playSoundEffect(SoundEvent::RewardShow);
    return true;
}

void RewardPopup::setContent(const std::string& message) {
    _panel->find<Text>("TextContent")->setText(message);
}

void RewardPopup::setRewardContent(const std::string& amount) {
    auto* button = _panel->find<Button>("ButtonGetGold");
    button->setLabel(amount);
    button->setEnabled(true);
}

void RewardPopup::onGetRewardButtonClick() {
    SoundManager::playSoundEffect(SoundEvent::GoldReceived);
    // Claimed, so the callback finds the money held only by whatever else still holds it.
    _moneyHold.reset();
    // A copy, since the callback may set another.
    if (const auto callback = _callback) {
        callback();
    }
    _panel->find("ButtonGetGold")->setEnabled(false);
    close(false);
}

}  // namespace quav
