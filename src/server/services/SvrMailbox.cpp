/*
 * Decides which mails a user sees and pays the reward of a claimed one. Mails arrive as JSON from
 * the remote configuration and from the device, are filtered by version, time and type, and are
 * then sorted by start time. Parsing also refills the claimed keys in _mailBoxChecked, which the
 * filter consults, so mails have to be parsed before they are judged. A claim pays, records the
 * key, drops a local mail from the device and rebuilds _listMailbox, the list that getMailbox
 * searches.
 */
#include "server/services/SvrMailbox.h"

#include <algorithm>

#include "bridge/RemoteConfig.h"
#include "common/Calendar.h"
#include "common/Globals.h"
#include "common/JsonHelper.h"
#include "common/Strings.h"
#include "engine/storage/Files.h"
#include "server/dispatch/ServerOffline.h"
#include "server/profile/SvrUserProfile.h"

namespace quav {
namespace {

constexpr const char* kRewardType = "reward";
constexpr const char* kMailDataKey = "function_mailbox_data";
constexpr const char* kMailDataFile = "list_mailboxs.json";

// These fields stay JSON text because describeLocalMail parses them back when a mail is stored on
// the device. A null value becomes the text "null", which parses to null again.
std::string jsonTextOf(const JsonValue& mail, std::string_view key) {
    const JsonValue& value = JsonHelper::getValue(mail, key);
    return value.IsNull() ? "null" : JsonHelper::convertValueToString(value);
}

MailboxData readMail(const JsonValue& mail) {
    return {.id = JsonHelper::getString(mail, "id"),
            .type = JsonHelper::getString(mail, "type"),
            .version = JsonHelper::getInt(mail, "version"),
            .title = jsonTextOf(mail, "title"),
            .content = jsonTextOf(mail, "content"),
            .full_content = jsonTextOf(mail, "full_content"),
            .reward = jsonTextOf(mail, "reward"),
            .data = JsonHelper::getString(mail, "data"),
            .local = JsonHelper::getBool(mail, "local"),
            .start_at = JsonHelper::getDouble(mail, "start_at"),
            .end_at = JsonHelper::getDouble(mail, "end_at"),
            .check = JsonHelper::getBool(mail, "check", true)};
}

bool isCurrent(const MailboxData& mail) {
    // The clock is read once, so both ends of the period are judged at the same moment. A mail
    // shows from exactly start_at on.
    const double now = GameUtils::now();
    return mail.start_at <= now && !mail.hasEnded(now);
}

}  // namespace

std::vector<MailboxData> SvrMailbox::_listMailbox;
std::vector<std::string> SvrMailbox::_mailBoxChecked;

std::vector<MailboxData> SvrMailbox::getMailboxList() {
    if (!RemoteConfig::getBoolean("function_mailbox_enable", true)) {
        return {};
    }
    std::vector<MailboxData> mails = readAllMails();
    std::erase_if(mails, [](const MailboxData& mail) { return !isValidMailbox(mail, s_versionCode); });
    // The sort is stable: mails with equal start times keep the order of readAllMails, where those
    // of the device come first.
    std::ranges::stable_sort(mails, std::greater(), &MailboxData::start_at);
    return mails;
}

std::vector<MailboxData> SvrMailbox::readAllMails() {
    return mergeMailboxLocal(parseMailboxJson(RemoteConfig::getStringData(kMailDataKey, kMailDataFile)));
}

// removeOldMailboxChecked uses this to decide which claimed keys may be forgotten. If a remote
// mail has ended while a bundled one with the same key has not, leaving out the bundled one would
// let the key go and the gift be paid again.
std::vector<MailboxData> SvrMailbox::readEveryKnownMail() {
    std::vector<MailboxData> mails = readAllMails();
    // A remote list may be withdrawn later, and the bundled mails then show again.
    if (!RemoteConfig::getString(kMailDataKey, {}).empty()) {
        std::ranges::move(parseMailboxJson(engine::files().read(kMailDataFile).value_or("")),
                          std::back_inserter(mails));
    }
    return mails;
}

MailboxData SvrMailbox::getMailbox(const std::string& type, const std::string& id) {
    for (const MailboxData& mail : _listMailbox) {
        if (mail.type == type && mail.id == id) {
            return mail;
        }
    }
    return {};
}

bool SvrMailbox::claimMailbox(const MailboxData& mail) {
    if (!isValidMailboxReward(mail)) {
        return false;
    }
    // Trimming comes before the new key is added, so this claim cannot drop its own key.
    removeOldMailboxChecked();
    if (!claimMailboxRewards(JsonHelper::parseStringToJson(mail.reward))) {
        return false;
    }
    // A mail that paid nothing has returned by now, so it gets no key and stays claimable.
    setMailboxChecked(mail);
    if (mail.local) {
        removeMailLocal(mail);
    }
    // The rebuild reads the stored keys again, so the mail just claimed drops out and getMailbox
    // no longer finds it.
    _listMailbox = getMailboxList();
    return true;
}

std::vector<MailboxData> SvrMailbox::parseMailboxJson(const std::string& json) {
    _mailBoxChecked = getMailboxCheckedList();
    std::vector<MailboxData> mails;
    const JsonDocument list = JsonHelper::parseStringToJson(json);
    for (const JsonValue& mail : JsonHelper::elements(list)) {
        if (mail.IsObject()) {
            mails.push_back(readMail(mail));
        }
    }
    return mails;
}

bool SvrMailbox::isValidMailbox(const MailboxData& mail, int versionCode) {
    if (mail.version > versionCode || !isCurrent(mail)) {
        return false;
    }
    if (mail.type == "function") {
        return mail.data != "ads_killer";
    }
    if (mail.type == kRewardType) {
        return isValidMailboxReward(mail) && !isMailboxChecked(mail);
    }
    if (mail.type == "update") {
        // The data starts with a version code, compared with the one in the user's profile and not
        // with versionCode. With 120 the mail shows to a profile at 119 and is hidden at 120.
        return !mail.data.empty() && SvrUserProfile::getVersionCode() < GameUtils::leadingInteger(mail.data);
    }
    return true;
}

bool SvrMailbox::isValidMailboxReward(const MailboxData& mail) {
    return mail.type == kRewardType && !mail.id.empty() && !mail.reward.empty() && mail.reward != "[]";
}

bool SvrMailbox::claimMailboxRewards(const JsonValue& rewards) {
    bool paid = false;
    for (const JsonValue& item : JsonHelper::elements(rewards)) {
        // The |= does not short-circuit, so a later item is still paid after an earlier one
        // succeeded. One paid item is enough for true, even beside items of an unknown type.
        paid |= claimMailboxReward(JsonHelper::getString(item, "type"), JsonHelper::getDouble(item, "value"));
    }
    return paid;
}

bool SvrMailbox::claimMailboxReward(const std::string& itemType, double value) {
    if (itemType != "money" || value <= 0) {
        return false;
    }
    // setMoney takes a change and not a new balance; SvrShop passes it negative prices.
    SvrUserProfile::setMoney(MoneyReason::kClaimMailboxReward, value);
    ServerOffline::_getBonusGold = true;
    return true;
}

double SvrMailbox::getMailboxRewardValue(const MailboxData& mail, const std::string& itemType) {
    const JsonDocument rewards = JsonHelper::parseStringToJson(mail.reward);
    for (const JsonValue& item : JsonHelper::elements(rewards)) {
        if (JsonHelper::getString(item, "type") == itemType) {
            return JsonHelper::getDouble(item, "value");
        }
    }
    return 0;
}

void SvrMailbox::reset() {
    _listMailbox.clear();
    _mailBoxChecked.clear();
}

}  // namespace quav
