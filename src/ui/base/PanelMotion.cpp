/*
 * Animates a popup's panel in and out. Both directions first stop what the panel is doing, so a
 * close that interrupts an opening does not compete with it.
 */
#include "ui/base/PanelMotion.h"

#include "engine/action/Actions.h"
#include "engine/ui/Widget.h"

namespace quav {
namespace {

using namespace engine::actions;

constexpr float kOpeningGrowth = 0.25f;
constexpr float kOpeningGrowSeconds = 0.1f;
constexpr float kOpeningFadeSeconds = 0.2f;
constexpr float kClosingScale = 0.95f;
constexpr float kClosingSeconds = 0.1f;

}  // namespace

void playPanelOpening(engine::Widget& panel, float scale) {
    panel.stopAllActions();
    // Starts a fixed step below the target: 0.75 for a scale of 1, 0.51 for 0.76.
    panel.setScale(scale - kOpeningGrowth);
    panel.setOpacity(0);
    panel.run(together(fadeIn(kOpeningFadeSeconds), scaleTo(kOpeningGrowSeconds, scale)));
}

void playPanelClosing(engine::Widget& panel, engine::Node& popup) {
    panel.setInert(true);
    panel.stopAllActions();
    // Scales relative to the current size, so a panel at 0.76 shrinks to about 0.72. The popup is
    // captured by reference and must still exist when the animation ends.
    panel.run(sequence(together(scaleBy(kClosingSeconds, kClosingScale), fadeOut(kClosingSeconds)),
                       call([&popup] { popup.removeFromParent(); })));
}

}  // namespace quav
