#pragma once

#include <algorithm>

#include "engine/scene/Node.h"

namespace quav {

/// Shrinks content that was laid out for a wide screen until it fits a narrower panel.
inline void fitWideContent(engine::Node* content, const engine::Node& panel) {
    constexpr float kDesignedWidth = 960;
    content->setScale(std::min(panel.size().width / kDesignedWidth, 1.f));
}

}  // namespace quav
