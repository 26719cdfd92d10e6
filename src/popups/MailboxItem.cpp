/*
 * Turns one entry of the mailbox's JSON into a filled row, and holds the rules for a mail's kind,
 * its key in the read list and whether it is new. initValue stores the entry's fields, then sets
 * up the buttons, icon, reward and times from them. A claim is sent from the row itself, while the
 * action button hands the row to the callback, which can read the rest through the getters.
 */
#include "popups/MailboxItem.h"

#include <algorithm>
#include <optional>

#include "channel/MessageSender.h"
#include "common/JsonHelper.h"
#include "common/MoneyText.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "common/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/MailTimes.h"
#include "ui/widgets/ClickSound.h"

namespace quav {
namespace {

using engine::Button;
using engine::Text;

constexpr engine::Color kRewardIconTint{255, 245, 182};

// A mail's texts arrive as strings that hold JSON.
std::string localisedText(const JsonValue& entry, std::string_view key) {
    return TextManager::getInstance()->getTextByJson(
        JsonHelper::parseStringToJson(JsonHelper::getString(entry, key)));
}

// No label means no action button. A read mail gets one only if there is a full text to open, a
// reward has the claim button instead, and an unknown kind gets neither.
std::optional<TextId> actionLabel(MailKind kind, bool hasFullContent) {
    switch (kind) {
        case MailKind::Read: return hasFullContent ? std::optional(TextId::MailRead) : std::nullopt;
        case MailKind::Update: return TextId::MailUpdate;
        case MailKind::Function: return TextId::MailOpen;
        case MailKind::Share: return TextId::MailShare;
        case MailKind::Reward:
        case MailKind::Unknown: break;
    }
    return std::nullopt;
}

}  // namespace

// The match is exact, case included: "reward" is a Reward, but "Reward" is Unknown.
MailKind mailKindOf(const std::string& type) {
    constexpr std::pair<const char*, MailKind> kKinds[] = {{"read", MailKind::Read},
                                                           {"reward", MailKind::Reward},
                                                           {"update", MailKind::Update},
                                                           {"share", MailKind::Share},
                                                           {"function", MailKind::Function}};
    for (const auto& [name, kind] : kKinds) {
        if (type == name) {
            return kind;
        }
    }
    return MailKind::Unknown;
}

// Type "read" and id "17" give "read_17", so one id under two types makes two keys. The popup
// stores these keys and isNewMail compares them, so a changed format would make mails already read
// look new.
std::string mailKey(const std::string& type, const std::string& id) {
    return type + "_" + id;
}

bool isNewMail(const JsonValue& entry) {
    const std::string type = JsonHelper::getString(entry, "mailbox_type");
    const std::string key = mailKey(type, JsonHelper::getString(entry, "mailbox_id"));
    // A reward is new without a look at the read list, so a visit to the mailbox does not clear
    // its mark.
    return mailKindOf(type) == MailKind::Reward ||
           std::ranges::count(UserData::getInstance()->getMailRead(), key) == 0;
}

// The order matters: initButtons reads _type and _fullContent, and initIcon reads _type. The
// fields are copied into strings, so the entry need not outlive the call.
void MailboxItem::initValue(const JsonValue& entry, Callback callback) {
    _callback = std::move(callback);
    _id = JsonHelper::getString(entry, "mailbox_id");
    _type = JsonHelper::getString(entry, "mailbox_type");
    _data = JsonHelper::getString(entry, "mailbox_data");
    setTitle(localisedText(entry, "mailbox_title"));
    setContent(localisedText(entry, "mailbox_content"));
    setFullContent(localisedText(entry, "mailbox_full_content"));
    initButtons();
    initIcon();
    if (mailKindOf(_type) == MailKind::Reward) {
        // The rewards are a string that itself holds JSON; "[]" stands in for a missing one and
        // parses to an empty list.
        setRewards(JsonHelper::getString(entry, "mailbox_rewards", "[]"));
    }
    setTimeStart(JsonHelper::getDouble(entry, "mailbox_start_at"));
    setTimeEnd(JsonHelper::getDouble(entry, "mailbox_end_at"));
    // Decided once, as the row is filled. MailboxPopup stores the read list on its exit, so the
    // mark stays during the visit.
    _layout->find("ImageNotify")->setVisible(isNewMail(entry));
}

void MailboxItem::initButtons() {
    const MailKind kind = mailKindOf(_type);
    _layout->find("ButtonListView")->setEnabled(false);

    auto* claim = _layout->find<Button>("ButtonClaim");
    claim->setVisible(kind == MailKind::Reward);
    claim->setLabel(text(TextId::MailClaim));
    // Both handlers hold a bare this, so the row must outlive the clicks on its layout;
    // MailboxPopup keeps it in _rows.
    onClickWithSound(claim, [this] { MessageSender::requestClaimMailboxReward(_type, _id); });

    const std::optional<TextId> label = actionLabel(kind, !_fullContent.empty());
    auto* action = _layout->find<Button>("ButtonAction");
    action->setVisible(label.has_value());
    action->setLabel(label ? text(*label) : "");
    // initValue needs a real callback, as an empty std::function throws when called.
    onClickWithSound(action, [this] { _callback(this); });
}

void MailboxItem::initIcon() {
    const bool isReward = mailKindOf(_type) == MailKind::Reward;
    auto* icon = _layout->find<engine::ImageView>("ImageIcon");
    icon->setFrame(isReward ? "ui/ImagesCommon/icon_rewards.png" : "ui/ImagesCommon/icon_mail.png");
    icon->setTint(isReward ? kRewardIconTint : engine::kWhite);
}

void MailboxItem::setTitle(const std::string& title) {
    _title = title;
    _layout->find<Text>("TextTitle")->setText(title);
}

void MailboxItem::setContent(const std::string& content) {
    _layout->find<Text>("TextContent")->setText(content);
}

void MailboxItem::setRewards(const std::string& rewards) {
    const JsonDocument list = JsonHelper::parseStringToJson(rewards);
    for (const JsonValue& reward : JsonHelper::elements(list)) {
        const double value = JsonHelper::getDouble(reward, "value");
        // With money of 0, 500 and 900 in the list, the 0 is skipped, 500 is shown and the loop
        // ends. If nothing qualifies, PanelReward is left as the layout has it.
        if (JsonHelper::getString(reward, "type") == "money" && value > 0) {
            _layout->find("PanelReward")->setVisible(true);
            _layout->find<Text>("LabelMoney")->setText(GameUtils::MoneyFormatShortCut(value, "+"));
            return;
        }
    }
}

void MailboxItem::setTimeStart(double time) {
    // The age is worded once and does not advance while the row is on screen.
    _layout->find<Text>("TextStartAt")->setText(mailAgeText(time));
}

void MailboxItem::setTimeEnd(double time) {
    _layout->find<Text>("TextEndAt")->setText(mailExpiryText(time));
}

}  // namespace quav
