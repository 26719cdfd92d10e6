#pragma once

#include <functional>
#include <string>

#include "common/JsonFwd.h"
#include "engine/ui/Widget.h"

namespace quav {

enum class MailKind { Read, Reward, Update, Share, Function, Unknown };

MailKind mailKindOf(const std::string& type);
/// How the list of read mail names a mail.
std::string mailKey(const std::string& type, const std::string& id);
/// Whether an entry of a "mailbox_list" is unread, or a reward, which stays new until it is claimed.
bool isNewMail(const JsonValue& entry);

/// Fills one row of the mailbox and handles its buttons.
class MailboxItem : public engine::Ref {
public:
    using Callback = std::function<void(MailboxItem*)>;

    explicit MailboxItem(engine::Widget* layout) : _layout(layout) {}

    /// The callback serves the row's action button; a claim goes straight to the server.
    void initValue(const JsonValue& entry, Callback callback);

    void setTitle(const std::string& title);
    void setContent(const std::string& content);
    void setFullContent(const std::string& content) { _fullContent = content; }
    /// Shows the first amount of money in the text of a JSON array of rewards.
    void setRewards(const std::string& rewards);
    /// Seconds since the epoch; 0 shows nothing.
    void setTimeStart(double time);
    void setTimeEnd(double time);
    void initIcon();

    const std::string& getId() const { return _id; }
    const std::string& getType() const { return _type; }
    const std::string& getData() const { return _data; }
    const std::string& getTitle() const { return _title; }
    const std::string& getFullContent() const { return _fullContent; }
    engine::Widget* getLayout() const { return _layout; }

private:
    void initButtons();

    engine::Handle<engine::Widget> _layout;
    Callback _callback;
    std::string _id;
    std::string _type;
    std::string _data;
    std::string _title;
    std::string _fullContent;
};

}  // namespace quav
