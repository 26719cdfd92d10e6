/*
 * Restarts the throb from scratch: earlier actions are stopped first, so repeated calls do not
 * pile up.
 */
#include "ui/widgets/Marker.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace quav {
namespace {

using namespace engine::actions;

constexpr float kRestScale = 0.8f;
constexpr float kShrunkScale = 0.4f;
constexpr float kSpringSeconds = 1;
constexpr float kSnapSeconds = 0.1f;

}  // namespace

void showMarker(engine::Node* marker, bool shown, int pulses) {
    marker->stopAllActions();
    marker->setVisible(shown);
    if (shown) {
        Action* pulse = sequence(eased(Ease::ElasticOut, scaleTo(kSpringSeconds, kRestScale)),
                                 scaleTo(kSnapSeconds, kShrunkScale));
        // Each pulse ends shrunk, hence the last step back to rest. Two pulses take 2 x 1.1 + 0.1
        // = 2.3 seconds.
        marker->run(sequence(repeat(pulses, pulse), scaleTo(kSnapSeconds, kRestScale)));
    }
}

}  // namespace quav
