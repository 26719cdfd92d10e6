// What the game has to say to the user: mail, reminders and the plea for a rating.

#include "channel/AnswerResults.h"
#include "channel/Message.h"
#include "channel/ServerManager.h"
#include "server/dispatch/AnswerItems.h"
#include "server/dispatch/ServerOffline.h"
#include "server/services/SvrLocalNotification.h"
#include "server/services/SvrMailbox.h"
#include "server/services/SvrRating.h"

namespace quav {
namespace {

// Extends the short form, so a full mail carries the same id and type that a claim must send back.
JsonObject describeMail(const MailboxData& mail) {
    return describeMailKey(mail)
        .add("mailbox_title", mail.title)
        .add("mailbox_content", mail.content)
        .add("mailbox_full_content", mail.full_content)
        .add("mailbox_data", mail.data)
        .add("mailbox_start_at", mail.start_at)
        .add("mailbox_end_at", mail.end_at)
        .add("mailbox_rewards", mail.reward);
}

// Both times are cast to double, so they are written as floating-point numbers.
JsonObject describeReminder(const LocalNotification& reminder) {
    return JsonObject()
        .add("id", reminder.id)
        .add("name", reminder.name)
        .add("type", reminder.type)
        .add("title", reminder.title)
        .add("message", reminder.message)
        .add("image", reminder.image)
        .add("delay_time", static_cast<double>(reminder.delay_time))
        .add("period_time", static_cast<double>(reminder.period_time));
}

}  // namespace

void ServerOffline::onMailbox() {
    // Stored in the shared list as well as sent, because the answer to a later claim is built from
    // that list without fetching it again here.
    SvrMailbox::_listMailbox = SvrMailbox::getMailboxList();
    sendToClient(JsonObject()
                     .add("mailbox_list", SvrMailbox::_listMailbox, describeMail)
                     .add(kMessageIdKey, MessageID::MailboxAnswer));
}

// Finds the mail by type and id, tries to claim it, and answers only when the claim succeeds.
// After a refused claim the client hears nothing.
void ServerOffline::onClaimRewardMailbox(const std::string& type, const std::string& id) {
    // A copy of its own, so the reward can still be read after the claim, whatever that does to
    // the shared list.
    const MailboxData mail = SvrMailbox::getMailbox(type, id);
    if (!SvrMailbox::claimMailbox(mail)) {
        return;
    }
    sendToClient(makeMessage(MessageID::ClaimMailboxRewardAnswer)
                     .add("mailbox_id", id)
                     .add("mailbox_type", type)
                     .add("bonus_money", SvrMailbox::getMailboxRewardValue(mail, "money"))
                     .add("mailbox_list", SvrMailbox::_listMailbox, describeMailKey));
}

// Fetches the reminders anew for each request and sends them all in one answer, each through
// describeReminder.
void ServerOffline::onGetLocalNotificationData() {
    sendToClient(
        makeMessage(MessageID::LocalNotificationDataAnswer)
            .add("result", kResultOk)
            .add("notifications", SvrLocalNotification::getLocalNotificationData(), describeReminder));
}

// offerRating returns the condition that was met as a text, and an empty text means that no popup
// is due. The client is answered in both cases, with kResultNone or kResultOk. Here rating_state
// holds the value of getCountShowRatingPopup, while the answer to a submitted rating fills the
// same key from getStateRating.
void ServerOffline::onRequestCheckShowRatingPopup(int occasion) {
    const std::string condition = SvrRating::offerRating(static_cast<RatingOccasion>(occasion));
    sendToClient(makeMessage(MessageID::CheckShowRatingPopupAnswer)
                     .add("result", condition.empty() ? kResultNone : kResultOk)
                     .add("rating_state", SvrRating::getCountShowRatingPopup())
                     .add("rating_condition", condition));
}

void ServerOffline::onRequestRatingSumbit(int stars) {
    // Submitted before the answer is built, so rating_state shows the state after this rating.
    SvrRating::submitRating(stars);
    sendToClient(makeMessage(MessageID::RatingSubmitAnswer)
                     .add("result", kResultOk)
                     .add("rating_star", stars)
                     .add("rating_state", SvrRating::getStateRating()));
}

}  // namespace quav
