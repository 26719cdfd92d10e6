/*
 * Builds the row of tables from the server's list and passes the user's choice on to the items.
 * The items are also published in LobbyTableNew's shared list, through which the lobby finds them
 * by id when a purchase is answered. The board withdraws that list when it is destroyed, and on
 * leaving the screen it clears the scene's selected table and announces that the shop has closed.
 */
#include "lobby/LobbyShopTableBoard.h"

#include <algorithm>

#include "common/JsonHelper.h"
#include "common/NotificationManager.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "common/UserData.h"
#include "engine/ui/Widgets.h"
#include "lobby/LobbyScene.h"
#include "ui/widgets/ClickSound.h"

namespace quav {

using engine::ListView;

LobbyShopTableBoard::~LobbyShopTableBoard() {
    // A newer shop may have put up its own items already.
    if (std::ranges::equal(LobbyTableNew::_listTable, _items, {}, &engine::Handle<LobbyTableNew>::get,
                           &engine::Handle<LobbyTableNew>::get)) {
        // Left in place, the entries would still be found by getLobbyTableByID after their shop is
        // gone.
        LobbyTableNew::setListTable({});
    }
}

bool LobbyShopTableBoard::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/LobbyShopTableBoard.csb");
    onClickWithSound(_panel->find("ButtonClose"), [this] { close(false); });
    _panel->find<ListView>("ListViewContent")->onItemSelected([this](int index) { onItemSelected(index); });
    // No items exist yet at this point, so this call sets just the title.
    changeLanguage(TextManager::getInstance()->getLanguageType());
    return true;
}

void LobbyShopTableBoard::initValue(const JsonValue& tables) {
    auto* list = _panel->find<ListView>("ListViewContent");
    for (const JsonValue& table : JsonHelper::elements(tables)) {
        engine::Widget* layout = engine::loadLayoutNode("ui/Common/LobbyShopTableItem.csb", "Root");
        // The row and _items are filled in step, so the index that the list reports also finds the
        // table in _items.
        list->addItem(layout);
        auto* item = engine::create<LobbyTableNew>(_scene, this, layout);
        item->initValue(JsonHelper::getInt(table, "table_id"), {}, JsonHelper::getLong(table, "table_price"),
                        static_cast<LobbyTableNew::State>(JsonHelper::getInt(table, "table_status")),
                        LobbyTableNew::luckyPercentOf(table));
        _items.emplace_back(item);
    }
    // Must come before the selection below, because putting a table to use walks the shared list
    // to release the one used before.
    LobbyTableNew::setListTable(_items);

    const auto inUse = std::ranges::find(_items, UserData::getInstance()->getIdTableSelected(),
                                         [](LobbyTableNew* item) { return item->getId(); });
    // The server reports the table in use as Owned, so select() turns it into Selected here. If no
    // item has the stored id, none is marked and the list does not scroll.
    if (inUse != _items.end()) {
        (*inUse)->select();
        list->showItem(static_cast<int>(inUse - _items.begin()));
    }
}

void LobbyShopTableBoard::changeLanguage(Language language) {
    _panel->find<engine::Text>("TextBMTitle")->setText(text(TextId::ShopTitle));
    for (LobbyTableNew* item : _items) {
        item->changeLanguage(language);
    }
}

void LobbyShopTableBoard::onItemSelected(int index) {
    playClick();
    // On the table in use, select() would put it back to Owned, so that case is kept out.
    if (_items[index]->getState() != LobbyTableNew::State::Selected) {
        _items[index]->select();
    }
}

void LobbyShopTableBoard::onExit() {
    InterfacePopupBoard::onExit();
    // The scene must not keep a pointer to an item of a shop that is closing.
    if (_scene) {
        _scene->setLobbyTableSelected(nullptr);
    }
    NotificationManager::getInstance()->postNotification(NotificationID::ShopTableClosed);
}

}  // namespace quav
