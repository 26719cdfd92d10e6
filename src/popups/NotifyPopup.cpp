/*
 * Shows a message with one button and, for a taller notice, a picture above the text. The button
 * and dismiss() both end in onButtonClick(), which runs the callback and then closes. The setters
 * write straight into the panel's widgets, so init() must have loaded the panel before them.
 */
#include "popups/NotifyPopup.h"

#include "common/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/base/BoardManager.h"
#include "ui/widgets/ClickSound.h"

namespace quav {

using engine::Text;

NotifyPopup* NotifyPopup::show(engine::Node* parent, const std::string& message) {
    NotifyPopup* notice = BoardManager::getInstance()->createNotifyPopup();
    notice->initValue(message);
    notice->attach(parent);
    return notice;
}

bool NotifyPopup::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/NotifyPopup.csb");
    _panel->find<Text>("LabelTitle")->setText(text(TextId::NoticeTitle));
    // Only a default, which a later setButtonLable() replaces.
    setButtonLable("OK");
    _panel->find("ButtonOk")->onClick([this] { onButtonClick(); });
    return true;
}

void NotifyPopup::initValue(const std::string& message, std::function<void()> callback) {
    _panel->find<Text>("TextContent")->setText(message);
    // A call without a callback clears an earlier one.
    _callback = std::move(callback);
}

void NotifyPopup::setButtonLable(const std::string& label) {
    _panel->find<engine::Button>("ButtonOk")->setLabel(label);
}

void NotifyPopup::setSize(float width, float height) {
    _panel->setSize({width, height});
}

void NotifyPopup::setTopic(const std::string& title, const std::string& picture) {
    _panel->find<Text>("LabelTitle")->setText(title);
    _panel->find<engine::ImageView>("ImageTopic")->setFrame(picture);
    auto* topic = _panel->find("PanelTopic");
    // The margin is added only while the topic is hidden. A second call changes the title and
    // picture but does not push the message further down.
    if (!topic->isVisible()) {
        topic->setVisible(true);
        _panel->find("TextContent")->addMargins({.top = topic->size().height});
    }
}

void NotifyPopup::onButtonClick() {
    // A copy, since the callback may set another.
    if (const auto callback = _callback) {
        callback();
    }
    close(false);
    playClick();
}

}  // namespace quav
