#pragma once

#include "lobby/LobbyTableNew.h"
#include "ui/base/InterfacePopupBoard.h"

namespace quav {

/// The shop: a row of tables to buy and to choose from.
class LobbyShopTableBoard : public InterfacePopupBoard {
public:
    ~LobbyShopTableBoard() override;
    bool init() override;

    /// Comes before `initValue`.
    void setLobbyScene(LobbyScene* scene) { _scene = scene; }
    /// Takes the "list_tables" of an answer.
    void initValue(const JsonValue& tables);
    void changeLanguage(Language language) override;

protected:
    void onExit() override;

private:
    void onItemSelected(int index);

    LobbyScene* _scene = nullptr;
    LobbyTableNew::List _items;
};

}  // namespace quav
