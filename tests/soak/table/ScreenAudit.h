#pragma once

namespace quav::soak {

/// A table is on stage, no card is being dragged, and nothing on it moves but what never stops, like a hint's
/// arrow.
bool isTableAtRest();

/// Holds a table whose animations have come to rest against the server's state: the cards that are open,
/// how many are hidden, where they lie, and the money. Throws a Fault at the first difference.
void auditScreen();
/// The part of that which holds for a table that has been cleared for a match that was then refused.
void auditUserMoney();

}  // namespace quav::soak
