/*
 * Asks the server for the plan of reminders and passes its answer on to the user data.
 */
#include "ui/widgets/Reminders.h"

#include "channel/AnswerResults.h"
#include "channel/MessageSender.h"
#include "common/JsonHelper.h"
#include "common/UserData.h"

namespace quav {

void requestReminders() {
    if (UserData::getInstance()->isEnableLocalNotification()) {
        MessageSender::requestLocalNotificationData();
    }
}

void storeReminders(const JsonValue& answer) {
    // An answer with another result leaves the plan as it was.
    if (JsonHelper::getInt(answer, "result") == kResultOk) {
        UserData::getInstance()->parseLocalNotificationData(JsonHelper::getValue(answer, "notifications"));
    }
}

}  // namespace quav
