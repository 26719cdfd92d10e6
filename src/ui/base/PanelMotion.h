#pragma once

// How the panel of a popup comes and goes.

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace quav {

/// The panel fades in and grows to that scale.
void playPanelOpening(engine::Widget& panel, float scale);

/// The panel takes no more touches and fades away; then the popup that holds it is removed.
void playPanelClosing(engine::Widget& panel, engine::Node& popup);

}  // namespace quav
