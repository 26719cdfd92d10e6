#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace quav::GameUtils {

/// Shows the waiting overlay over `parent`, or over the running scene when that is null, and calls `callback`
/// after `seconds`. The body lives with the overlay, in ui/base.
void showAdsLoading(engine::Node* parent, float seconds, std::function<void()> callback);

}  // namespace quav::GameUtils
