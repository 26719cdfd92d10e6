#pragma once

#include "common/JsonFwd.h"

// Keeping the plan of reminders up to date, for whichever screen has changed what is due.

namespace quav {

/// Asks for a new plan of reminders, if they are switched on.
void requestReminders();
/// Keeps the plan of a LocalNotificationDataAnswer.
void storeReminders(const JsonValue& answer);

}  // namespace quav
