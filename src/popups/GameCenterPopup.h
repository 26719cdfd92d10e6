#pragma once

#include <string>
#include <vector>

#include "popups/GameCenterItem.h"
#include "ui/base/InterfacePopupBoard.h"

namespace quav {

/// Lists the promoted games. The list is shared with the lobby, and outlives the popup.
class GameCenterPopup : public InterfacePopupBoard {
public:
    /// As last read, ordered by status.
    static inline std::vector<GameCenterData> _listGameItemsData;

    /// Reads the list anew; without any text to read, the last one stays.
    static void loadItemsData();
    /// Whether the user has yet to see this version of the list.
    static bool isNew();
    /// For an unknown package, a record with nothing but that id.
    static GameCenterData getGameCenterData(const std::string& packageId);

    bool init() override;

protected:
    void onEnter() override;

private:
    static inline std::string _dataGameCenterJson;
    static inline int _versionGameCenter = 0;

    void buildList();

    std::vector<engine::Handle<GameCenterItem>> _items;
};

}  // namespace quav
