#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/JsonFwd.h"
#include "popups/MailboxItem.h"
#include "ui/base/InterfacePopupBoard.h"

namespace engine {
class ListView;
}

namespace quav {

class LobbyScene;

/// Lists the user's mail. Once it has closed, all that it listed counts as read.
class MailboxPopup : public InterfacePopupBoard {
public:
    bool init() override;

    /// Adds a row for each mail of a "mailbox_list". The popup must be attached to that lobby.
    void initValue(const JsonValue& mailboxList, LobbyScene* lobby);
    /// Removes the first row of each (type, id).
    void removeMailboxItems(const std::vector<std::pair<std::string, std::string>>& mails);

    void changeLanguage(Language) override { showTexts(); }

protected:
    void onExit() override;

private:
    void showTexts();
    void setMailboxRead();
    void onMailboxAction(MailboxItem* item);
    void openFunction(const std::string& function);

    engine::Handle<engine::Widget> _rowTemplate;
    engine::ListView* _list = nullptr;
    LobbyScene* _lobby = nullptr;
    std::vector<engine::Handle<MailboxItem>> _rows;
};

}  // namespace quav
