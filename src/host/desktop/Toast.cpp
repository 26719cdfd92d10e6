/*
 * Shows a notice that slides in, stays for a while and fades out, all in one sequence of actions
 * that ends by removing it. The overlay holds one toast at a time, found by its name and replaced
 * by the next. A notice given as a TextId becomes a string first, once the texts are loaded.
 */
#include "host/desktop/Toast.h"

#include <algorithm>

#include "common/Text.h"
#include "common/TextManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/ui/Widgets.h"

namespace quav {
namespace {

using namespace engine::actions;

constexpr int kToastZOrder = 1000;  // above the video interlude
constexpr float kDistanceFromTop = 130;
constexpr float kSlide = 16;
constexpr float kFadeSeconds = 0.2f;
constexpr float kPollSeconds = 0.25f;

// Counts bytes, so a letter that takes several in UTF-8 adds more time. A message of 50 bytes
// stays 2 + 50 * 0.04 = 4 seconds, and from 125 bytes on the limit of 7 applies.
float readingSeconds(const std::string& message) {
    constexpr float kSecondsToNotice = 2;
    constexpr float kSecondsPerByte = 0.04f;
    constexpr float kLongest = 7;
    return std::min(kSecondsToNotice + kSecondsPerByte * static_cast<float>(message.size()), kLongest);
}

// The layout has room for the longest message; the plate shrinks around a shorter one.
engine::Widget* buildPlate(const std::string& message) {
    engine::Widget* plate = engine::loadLayoutNode("desktop/Toast.csb", kToastName);
    auto* label = plate->find<engine::Text>("Message");
    const engine::Size room = label->size();
    label->setText(message);
    const engine::Size used = label->label().textSize();
    // Keeps the margins around the text: a plate 600 wide with room for 500 and a text of 300
    // becomes 600 - 500 + 300 = 400 wide.
    plate->setSize(
        {plate->size().width - room.width + used.width, plate->size().height - room.height + used.height});
    return plate;
}

}  // namespace

void showToast(const std::string& message) {
    engine::Node& overlay = engine::stage().overlay();
    if (engine::Node* previous = overlay.childByName(kToastName)) {
        previous->removeFromParent();
    }
    const engine::Size screen = engine::stage().visibleSize();
    engine::Widget* plate = buildPlate(message);
    overlay.addChild(plate, kToastZOrder);
    // Starts kSlide above its resting place, and the moveBy below brings it down by the same
    // amount.
    plate->setPosition({screen.width / 2, screen.height - kDistanceFromTop + kSlide});
    plate->setOpacity(0);
    plate->run(
        sequence(together(fadeIn(kFadeSeconds), eased(Ease::SineOut, moveBy(kFadeSeconds, {0, -kSlide}))),
                 delay(readingSeconds(message)), fadeOut(kFadeSeconds), removeSelf()));
}

void showToast(TextId message) {
    // The splash loads the texts after the pictures.
    if (TextManager::getInstance()->isLoaded()) {
        showToast(text(message));
    } else {
        engine::stage().overlay().run(after(kPollSeconds, [message] { showToast(message); }));
    }
}

}  // namespace quav
