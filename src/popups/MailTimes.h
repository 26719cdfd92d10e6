#pragma once

#include <string>

// A mail's times as its row words them. Times are seconds since the epoch; 0 or less gives the empty text.

namespace quav {

/// "3 hours ago"; empty for a time still to come.
std::string mailAgeText(double sentAt);
/// "Expires 2030-01-31", by the local calendar.
std::string mailExpiryText(double endsAt);

}  // namespace quav
