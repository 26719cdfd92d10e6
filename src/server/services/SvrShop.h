#pragma once

#include <vector>

#include "channel/AnswerResults.h"
#include "common/JsonFwd.h"
#include "server/services/ShopItems.h"

namespace quav {

/// A purchase's outcome. Only one that went through has the catalogues, as they are after it.
struct Purchase {
    PurchaseResult result = PurchaseResult::NotBuyable;
    std::vector<SvrCity> cities = {};
    std::vector<SvrTable> tables = {};
};

/// The catalogues of places and tables, and what the user owns of them. The catalogues are copied from
/// their data files at every start while the owned lists stay, so new data never costs a purchase.
class SvrShop {
public:
    static std::vector<SvrCity> getCities();
    static SvrCity getCityByID(int id);
    static SvrCity getCityByID(int id, const JsonValue& catalogue);
    static bool isBuyCity(int id);
    static std::vector<int> getAlreadyBuyCity();
    /// The greatest owned id.
    static int getLastedAlreadyBuyCity();
    static Purchase buyCity(int id);
    static void unlockAllCities();

    static std::vector<SvrTable> getTables();
    static SvrTable getTableByID(TableType id);
    static SvrTable getTableByID(TableType id, const JsonValue& catalogue);
    static bool isBuyTable(TableType id);
    static std::vector<int> getAlreadyBuyTable();
    /// Tables are offered in order. The client is told so; buying does not check it.
    static bool isMeetTableCondition(TableType id);
    static Purchase buyTable(TableType id);

    /// Copy the data file over the stored catalogue.
    static void initCities();
    static void initTables();
    /// The same, and then mark what is owned and what that unlocks.
    static void updateRawCityData();
    static void updateRawTableData();
    /// Leave the user with the first entry alone.
    static void initUserCities();
    static void initUserTables();

    /// Add to the owned list.
    static void applyAlreadyBuyCity(int id);
    static void applyAlreadyBuyTable(TableType id);
    /// Store and return a copy of the catalogue in which that id has the status.
    static JsonDocument changeCityStatus(int id, ShopStatus status, const JsonValue& catalogue);
    static JsonDocument changeTableStatus(TableType id, ShopStatus status, const JsonValue& catalogue);
};

}  // namespace quav
