#pragma once

#include <string>

namespace quav::soak {

/// Throws unless the label shows that amount, or, where a very large one has no room, its short form.
void expectMoney(const std::string& what, const std::string& shown, double money,
                 const std::string& prefix = "$");

/// A table is on stage, no card is being dragged, and nothing on it moves but what never stops, like a hint's
/// arrow.
bool isTableAtRest();

/// Holds a table whose animations have come to rest against the server's state: the cards that are open,
/// how many are hidden, where they lie, and the money. Throws a Fault at the first difference.
void auditScreen();
/// The part of that which holds for a table that has been cleared for a match that was then refused.
void auditUserMoney();

}  // namespace quav::soak
