#pragma once

#include <string>
#include <vector>

#include "common/JsonFwd.h"
#include "server/services/MailboxData.h"

namespace quav {

/// The user's mails: which of them to show, and paying each reward once. "Checked" means claimed.
class SvrMailbox {
public:
    /// The mails that the client was last told of. Only these can be claimed.
    static std::vector<MailboxData> _listMailbox;

    /// The mails to show now, newest first.
    static std::vector<MailboxData> getMailboxList();
    /// From _listMailbox; an empty mail when it is not there.
    static MailboxData getMailbox(const std::string& type, const std::string& id);
    /// Pays a reward mail, records that and renews _listMailbox. False when it paid nothing.
    static bool claimMailbox(const MailboxData& mail);

    /// Also reloads the claimed keys.
    static std::vector<MailboxData> parseMailboxJson(const std::string& json);
    static bool isValidMailbox(const MailboxData& mail, int versionCode);
    static bool isValidMailboxReward(const MailboxData& mail);

    static bool claimMailboxRewards(const JsonValue& rewards);
    static bool claimMailboxReward(const std::string& itemType, double value);
    /// The value of the mail's first reward of that type.
    static double getMailboxRewardValue(const MailboxData& mail, const std::string& itemType);

    // The claimed keys.
    static bool isMailboxChecked(const MailboxData& mail);
    static std::vector<std::string> getMailboxCheckedList();
    static void setMailboxChecked(const MailboxData& mail);
    static void removeOldMailboxChecked();

    // Mails kept on the device.
    static std::vector<MailboxData> mergeMailboxLocal(const std::vector<MailboxData>& mails);
    static void addMailLocal(const MailboxData& mail);
    static void removeMailLocal(const MailboxData& mail);

    /// Forgets both lists in memory.
    static void reset();

private:
    static std::vector<std::string> _mailBoxChecked;

    /// Every mail of the data and of the device, whether it shows or not.
    static std::vector<MailboxData> readAllMails();
    /// Also those of the bundled data while a remote one stands in for it, ended or not.
    static std::vector<MailboxData> readEveryKnownMail();
};

}  // namespace quav
