/*
 * Hooks onto two sources at once, the message handler and the notification manager, and turns what
 * they deliver into one list in order of arrival. The constructor registers a lambda for each
 * chosen id; the lambda words the event through the matching describe overload and hands it to
 * note. The destructor takes both sets of registrations away again.
 */
#include "support/game/Eavesdropper.h"

#include "channel/AdapterClientServer.h"
#include "channel/MessageHandler.h"
#include "common/JsonHelper.h"
#include "common/NotificationManager.h"

namespace quav {
namespace {

std::string describe(MessageID id, const JsonDocument& request) {
    const std::string text = "request " + std::to_string(static_cast<int>(id));
    // Zero stars adds nothing, so a request with 5 ends in " with 5 stars" and one with 0 is just
    // its number.
    const int stars = JsonHelper::getInt(request, "rating_star");
    return stars == 0 ? text : text + " with " + std::to_string(stars) + " stars";
}

std::string describe(NotificationID id, const Value& value) {
    const std::string text = std::to_string(static_cast<int>(id));
    // This notification carries an object with two members; the others are written as plain text,
    // or as the bare id when null.
    if (id == NotificationID::InterstitialClosed) {
        return text + " " + value["name_function"].asString() +
               (value["closed"].asBool() ? " closed" : " open");
    }
    return value.isNull() ? text : text + " " + value.asString();
}

}  // namespace

Eavesdropper::Eavesdropper() {
    AdapterClientServer::getInstance();
    for (const MessageID id : {MessageID::BonusMoneyWatchVideoRequest, MessageID::VideoRewardSkipRequest,
                               MessageID::RatingSubmitRequest}) {
        MessageHandler::getInstance()->registerHandleMessage(
            this, id, [this, id](MessageID, const JsonDocument& request) { note(describe(id, request)); });
    }
    for (const NotificationID id :
         {NotificationID::InterstitialClosed, NotificationID::GameServiceSignedIn,
          NotificationID::GameServiceSignedOut, NotificationID::AppReviewCompleted}) {
        NotificationManager::getInstance()->registerNotificationWithData(
            this, id, [this, id](void*, NotificationID, const Value& value) { note(describe(id, value)); });
    }
}

Eavesdropper::~Eavesdropper() {
    // The registered lambdas hold this object's address, so they must go before it does.
    MessageHandler::getInstance()->unregisterHandleMessage(this);
    NotificationManager::getInstance()->unregisterNotification(this);
}

void Eavesdropper::note(const std::string& event) {
    _heard.push_back(std::this_thread::get_id() == _thread ? event : event + " on another thread");
}

}  // namespace quav
