/*
 * Shows the mailbox as a list of rows and carries out what a row's action button asks for. init
 * has to come first, because initValue clones the row template that it takes from the panel. _rows
 * keeps the MailboxItems while _list shows their layouts, so the two must change together. On exit
 * the mails still listed are stored as read.
 */
#include "popups/MailboxPopup.h"

#include <algorithm>

#include "bridge/CallToOtherLanguage.h"
#include "channel/MessageSender.h"
#include "common/JsonHelper.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyScene.h"
#include "popups/MailboxContentPopup.h"
#include "ui/base/BoardManager.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/Recommend.h"

namespace quav {

bool MailboxPopup::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/MailboxPopup.csb");
    _rowTemplate = _panel->take("LayoutMailBoxItem");
    _list = _panel->find<engine::ListView>("ListViewContent");
    onClickWithSound(_panel->find("ButtonClose"), [this] { close(false); });
    showTexts();
    return true;
}

void MailboxPopup::showTexts() {
    _panel->find<engine::Text>("LabelTitle")->setText(text(TextId::MailboxTitle));
    _panel->find<engine::Text>("LabelEmpty")->setText(text(TextId::MailboxEmpty));
}

void MailboxPopup::initValue(const JsonValue& mailboxList, LobbyScene* lobby) {
    _lobby = lobby;
    for (const JsonValue& entry : JsonHelper::elements(mailboxList)) {
        auto* row = engine::create<MailboxItem>(engine::clone(_rowTemplate));
        // Binds the popup as the object; the row that was clicked arrives as the argument.
        row->initValue(entry, std::bind_front(&MailboxPopup::onMailboxAction, this));
        _list->addItem(row->getLayout());
        _rows.emplace_back(row);
    }
    _panel->find("LabelEmpty")->setVisible(_rows.empty());
}

// Each pair is a type and an id, and both must match. A mail without a row is passed over.
void MailboxPopup::removeMailboxItems(const std::vector<std::pair<std::string, std::string>>& mails) {
    for (const auto& mail : mails) {
        const auto row = std::ranges::find_if(_rows, [&](const MailboxItem* item) {
            return item->getType() == mail.first && item->getId() == mail.second;
        });
        if (row != _rows.end()) {
            // The layout leaves the list first, since the erase drops the popup's handle on the
            // item and invalidates the iterator.
            _list->removeItem((*row)->getLayout());
            _rows.erase(row);
        }
    }
    _panel->find("LabelEmpty")->setVisible(_rows.empty());
}

void MailboxPopup::onExit() {
    // Stored before the lobby checks for new mail, so that its check can find these mails read.
    setMailboxRead();
    if (_lobby) {
        _lobby->checkNewMail();
    }
}

void MailboxPopup::setMailboxRead() {
    std::vector<std::string> keys;
    // Mails removed during the visit are no longer in _rows and add no key. Rewards still listed
    // do, but isNewMail ignores the read list for them.
    for (const MailboxItem* row : _rows) {
        keys.push_back(mailKey(row->getType(), row->getId()));
    }
    UserData::getInstance()->setMailRead(keys);
}

// A letter opens on top of the mailbox and sharing leaves it open, while an update closes it
// before going to the store. Rewards need nothing here, as their claim button sends its own
// request.
void MailboxPopup::onMailboxAction(MailboxItem* item) {
    switch (mailKindOf(item->getType())) {
        case MailKind::Read: {
            MailboxContentPopup* letter = BoardManager::getInstance()->createMailboxContentPopup();
            letter->initValue(item->getTitle(), item->getFullContent());
            letter->attach(this);
            break;
        }
        case MailKind::Share: shareGame(); break;
        case MailKind::Update:
            close(true);
            CallToOtherLanguage::getInstance()->openAppInStore();
            break;
        case MailKind::Function: openFunction(item->getData()); break;
        case MailKind::Reward:
        case MailKind::Unknown: break;
    }
}

// An empty name leaves the mailbox open. A name that matches no branch opens nothing, but still
// closes it.
void MailboxPopup::openFunction(const std::string& function) {
    if (function.empty()) {
        return;
    }
    if (function == "play" || function == "quick_play") {
        const UserData* user = UserData::getInstance();
        MessageSender::requestOpenTicket(user->getIdPlaceSelected(), user->getIdTableSelected());
    } else if (function == "shop_table") {
        _lobby->openShopTable();
    } else if (function == "game_center") {
        _lobby->openGameCenter();
    } else if (function == "leader_board") {
        _lobby->openLeaderboard();
    }
    // Closing comes last, as the branches above still use _lobby.
    close(true);
}

}  // namespace quav
