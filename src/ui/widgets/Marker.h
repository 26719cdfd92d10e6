#pragma once

namespace engine {
class Node;
}

namespace quav {

/// Hides a "something is waiting" marker, or shows it and lets it throb that many times.
/// It comes to rest at 0.8 of its size, as the layouts' "marker" does.
void showMarker(engine::Node* marker, bool shown, int pulses = 2);

}  // namespace quav
