/*
 * Thanks the player in words that depend on whether the rating was high or low. init() starts with
 * the text for a high rating, so setType() has to come after it. The OK button runs the callback,
 * if there is one, and then closes.
 */
#include "popups/RatingPopupThank.h"

#include "common/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ClickSound.h"

namespace quav {

using engine::Text;

bool RatingPopupThank::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/RatingPopupThank.csb");
    _panel->find<Text>("TextTitle")->setText(text(TextId::RatingThanksTitle));
    setType(Type::HighRating);
    auto* ok = _panel->find<engine::Button>("ButtonOK");
    ok->setLabel(text(TextId::Ok));
    onClickWithSound(ok, [this] { onOKButtonClick(); });
    return true;
}

void RatingPopupThank::setType(Type type) {
    if (type == Type::LowRating) {
        _panel->find<Text>("TextContent")->setText(text(TextId::RatingThanksLow));
    } else if (type == Type::HighRating) {
        _panel->find<Text>("TextContent")->setText(text(TextId::RatingThanksHigh));
    }
}

void RatingPopupThank::onOKButtonClick() {
    // The getter returns a copy, so the callback may set another while it runs.
    if (const auto callback = getCallbackOK()) {
        callback();
    }
    close(false);
}

}  // namespace quav
