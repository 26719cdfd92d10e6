#pragma once

#include "common/MyActionsManager.h"

namespace quav {

/// The usual way for a money label to change: it counts for a second.
inline void countMoneyUp(engine::Text* label, double from, double to) {
    constexpr float kSeconds = 1;
    constexpr int kSteps = 100;
    MyActionsManager::getInstance()->createActionMoneyChange(label, kSeconds, kSteps, from, to);
}

}  // namespace quav
