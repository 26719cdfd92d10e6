#pragma once

namespace quav::soak {

/// Holds a table whose animations have come to rest against the server's state: the cards that are open,
/// how many are hidden, where they lie, and the money. Throws a Fault at the first difference.
void auditScreen();

}  // namespace quav::soak
