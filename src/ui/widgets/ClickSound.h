#pragma once

#include <functional>

#include "common/SoundManager.h"
#include "engine/ui/Widget.h"

namespace quav {

inline void playClick() {
    SoundManager::playSoundEffect(SoundEvent::ButtonClick);
}

/// The usual button: the click is heard, then the handler runs.
inline void onClickWithSound(engine::Widget* widget, std::function<void()> handler) {
    widget->onClick([handler = std::move(handler)] {
        playClick();
        handler();
    });
}

}  // namespace quav
