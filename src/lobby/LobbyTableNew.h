#pragma once

#include <string>
#include <vector>

#include "common/JsonFwd.h"
#include "common/Language.h"
#include "engine/ui/Widget.h"

namespace quav {

class LobbyScene;
class LobbyShopTableBoard;

/// One table on sale in the shop: its picture, its lucky bonus, and its price or whether it is in use.
class LobbyTableNew : public engine::Ref {
public:
    /// The server knows all but Selected.
    enum class State { Unavailable = -1, Buyable = 0, Owned = 1, Selected = 2 };
    using List = std::vector<engine::Handle<LobbyTableNew>>;

    /// The items of the open shop.
    static inline List _listTable;
    static void setListTable(const List& tables) { _listTable = tables; }
    /// Null if the shop is closed or has no such table.
    static LobbyTableNew* getLobbyTableByID(int id);
    /// The frame of a table's small picture.
    static std::string pictureOf(int id);
    /// Of a table's entry in the server's list; 5 is 5 %.
    static float luckyPercentOf(const JsonValue& entry);

    LobbyTableNew(LobbyScene* scene, LobbyShopTableBoard* board, engine::Widget* layout);

    virtual LobbyScene* getLobbyScene() const { return _scene; }
    virtual void setLobbyScene(LobbyScene* scene) { _scene = scene; }
    virtual LobbyShopTableBoard* getLobbyShopTableBoard() const { return _board; }
    virtual void setLobbyShopTableBoard(LobbyShopTableBoard* board) { _board = board; }

    void initValue(int id, const std::string& name, long price, State state, float luckyPercent);
    /// Takes the state from this table's entry in the server's list.
    void updateDataFromUnlockCityOrTable(const JsonValue& entry);

    int getId() const { return _id; }
    const std::string& getName() const { return _name; }
    State getState() const { return _state; }
    void setState(State state);

    void setTextDescrible();
    void changeLanguage(Language) { setTextDescrible(); }
    void showBuyNotify(bool show);

    /// What a tap does: offers the table, puts it to use, or says why it cannot be had.
    void select();
    /// A table just bought is put to use.
    void unlock();

private:
    bool isForSale() const { return _state == State::Unavailable || _state == State::Buyable; }
    bool isAffordable() const;
    void offer();
    void putToUse();

    LobbyScene* _scene;
    LobbyShopTableBoard* _board;
    engine::Handle<engine::Widget> _layout;
    int _id = 0;
    std::string _name;
    long _price = 0;
    State _state = State::Owned;
    float _luckyPercent = 0;  ///< 5 is 5 %.
};

}  // namespace quav
