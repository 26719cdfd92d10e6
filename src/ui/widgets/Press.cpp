#include "ui/widgets/Press.h"

namespace quav {

using engine::TouchPhase;

void followPress(engine::Widget& widget, TouchPhase phase, std::function<void()> onTapped) {
    // A mouse reports the slightest tremor as a move, which must not freeze the widget half pressed.
    if (phase == TouchPhase::Moved) {
        return;
    }
    widget.stopAllActions();
    if (phase == TouchPhase::Ended) {
        widget.run(engine::sequence(pressTo(1), engine::call(std::move(onTapped))));
    } else {
        widget.run(pressTo(phase == TouchPhase::Began ? kPressedScale : 1));
    }
}

}  // namespace quav
