#pragma once

#include <functional>
#include <string>

namespace quav {

/// Opens an http or https address, or the bundled privacy page, in the player's browser; no shell sees the
/// link. `onFailure` is called at once for any other link, and later if the browser reports a failure.
void openInBrowser(const std::string& link, std::function<void()> onFailure);

}  // namespace quav
