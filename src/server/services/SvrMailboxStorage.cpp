// What the mailbox keeps on the device: the keys of claimed mails, and local mails.

#include <algorithm>
#include <set>

#include "bridge/RemoteConfig.h"
#include "common/Calendar.h"
#include "common/JsonHelper.h"
#include "common/JsonObject.h"
#include "common/SettingsCodec.h"
#include "engine/storage/Settings.h"
#include "server/services/SvrMailbox.h"

namespace quav {
namespace {

constexpr const char* kNoItems = "[]";
constexpr const char* kLocalMailFile = "mblocal";
constexpr const char* kClaimedFile = "mbcdata";
// The newest keys are also kept in the settings, so that deleting the file does not bring gifts back.
constexpr const char* kRecentClaimsKey = "mailbox_checked";
constexpr std::size_t kRecentClaims = 20;
constexpr int kDefaultClaimLimit = 100;
constexpr int kRoomAfterTrim = 10;

std::string readFile(const char* name) {
    return GameUtils::readStringFromFileDecode(name, kNoItems);
}

std::vector<std::string> keysIn(const std::string& json) {
    std::vector<std::string> keys = JsonHelper::toStrings(JsonHelper::parseStringToJson(json));
    std::erase(keys, "");
    return keys;
}

void storeClaims(std::span<const std::string> keys) {
    const auto recent = keys.last(std::min(kRecentClaims, keys.size()));
    GameUtils::setStringForKeyUserDefault(kRecentClaimsKey, JsonHelper::convertStringsToString(recent));
    // The file is written at once, so a payment goes first: a kill in between must not cost the gift.
    engine::settings().commit();
    GameUtils::writeStringToFileEncode(kClaimedFile, JsonHelper::convertStringsToString(keys));
}

JsonObject describeLocalMail(const MailboxData& mail) {
    return JsonObject()
        .add("id", mail.id)
        .add("type", mail.type)
        .add("title", JsonHelper::parseStringToJson(mail.title))
        .add("content", JsonHelper::parseStringToJson(mail.content))
        .add("full_content", JsonHelper::parseStringToJson(mail.full_content))
        .add("reward", JsonHelper::parseStringToJson(mail.reward))
        .add("check", mail.check)
        .add("data", mail.data)
        .add("start_at", mail.start_at)
        .add("end_at", mail.end_at)
        .add("local", true);
}

void storeLocalMails(const JsonDocument& mails) {
    GameUtils::writeStringToFileEncode(kLocalMailFile, JsonHelper::convertDocumentToString(mails));
}

}  // namespace

bool SvrMailbox::isMailboxChecked(const MailboxData& mail) {
    return std::ranges::find(_mailBoxChecked, mail.key()) != _mailBoxChecked.end();
}

std::vector<std::string> SvrMailbox::getMailboxCheckedList() {
    std::vector<std::string> keys = keysIn(readFile(kClaimedFile));
    for (const std::string& key : keysIn(GameUtils::getStringForKeyUserDefault(kRecentClaimsKey, kNoItems))) {
        if (std::ranges::find(keys, key) == keys.end()) {
            keys.push_back(key);
        }
    }
    return keys;
}

void SvrMailbox::setMailboxChecked(const MailboxData& mail) {
    // Not the file's keys alone: after a kill or a failed write, the newest are only in the settings.
    std::vector<std::string> keys = getMailboxCheckedList();
    keys.push_back(mail.key());
    storeClaims(keys);
}

void SvrMailbox::removeOldMailboxChecked() {
    const std::vector<std::string> keys = getMailboxCheckedList();
    const int limit = RemoteConfig::getInteger("function_mailbox_checked_limit", kDefaultClaimLimit);
    if (limit < kRoomAfterTrim || std::ssize(keys) <= limit) {
        return;
    }
    // A forgotten key would let its mail pay again, so a key goes only once every mail known by it has
    // ended. A key that no list knows now is kept: its mail may come back, and the key tells no end.
    std::set<std::string> ended;
    std::set<std::string> mayShow;
    const double now = GameUtils::now();
    for (const MailboxData& mail : readEveryKnownMail()) {
        (mail.hasEnded(now) ? ended : mayShow).insert(mail.key());
    }
    std::ptrdiff_t excess = std::ssize(keys) - (limit - kRoomAfterTrim);
    std::vector<std::string> kept;
    for (const std::string& key : keys) {
        if (excess > 0 && ended.contains(key) && !mayShow.contains(key)) {
            --excess;
        } else {
            kept.push_back(key);
        }
    }
    if (kept.size() < keys.size()) {
        storeClaims(kept);
    }
}

std::vector<MailboxData> SvrMailbox::mergeMailboxLocal(const std::vector<MailboxData>& mails) {
    std::vector<MailboxData> merged = parseMailboxJson(readFile(kLocalMailFile));
    merged.insert(merged.end(), mails.begin(), mails.end());
    return merged;
}

void SvrMailbox::addMailLocal(const MailboxData& mail) {
    JsonDocument mails = JsonHelper::parseStringToJson(readFile(kLocalMailFile));
    if (!mails.IsArray()) {
        mails.SetArray();
    }
    mails.PushBack(JsonValue(describeLocalMail(mail).document(), mails.GetAllocator()), mails.GetAllocator());
    storeLocalMails(mails);
}

void SvrMailbox::removeMailLocal(const MailboxData& mail) {
    JsonDocument mails = JsonHelper::parseStringToJson(readFile(kLocalMailFile));
    if (!mails.IsArray()) {
        return;
    }
    for (auto* each = mails.Begin(); each != mails.End();) {
        const bool matches = JsonHelper::getString(*each, "id") == mail.id &&
                             JsonHelper::getString(*each, "type") == mail.type;
        each = matches ? mails.Erase(each) : each + 1;
    }
    storeLocalMails(mails);
}

}  // namespace quav
