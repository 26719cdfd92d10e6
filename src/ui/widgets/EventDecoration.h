#pragma once

namespace engine {
class Widget;
}

namespace quav {

/// Shows the layout's "PanelEventBackground" and sets it moving while an event is on; otherwise hides it.
void updateEventDecoration(engine::Widget* root);

}  // namespace quav
