/*
 * Lists and sells cities and tables. Each kind has a ShopShelf, through which its stored JSON
 * catalogue and its list of owned ids are read and written. Ownership is thus kept twice, as a
 * status in the catalogue and as an id in the owned list, and a purchase or a renewed catalogue
 * has to bring both into line. Buying checks the item, writes both records and takes the price;
 * for cities it then opens those whose conditions have become owned.
 */
#include "server/services/SvrShop.h"

#include <algorithm>
#include <optional>

#include "common/JsonHelper.h"
#include "server/profile/SvrUserProfile.h"
#include "server/services/ShopShelf.h"

namespace quav {
namespace {

// These are constants without state of their own, so each call reads the catalogue or the owned
// list afresh.
constexpr ShopShelf kCities("list_cities", "list_cities.json", "list_purchased_cities");
constexpr ShopShelf kTables("list_tables", "list_tables.json", "list_purchased_tables");

// Item must have the fields that cities and tables share; what is particular to one kind is filled
// in by readCities or readTables.
template <class Item>
Item readSharedFields(const JsonValue& entry) {
    Item item;
    item.id = JsonHelper::getInt(entry, "id");
    item.purchase_price = JsonHelper::getInt(entry, "purchase_price");
    item.status = static_cast<ShopStatus>(JsonHelper::getInt(entry, "status"));
    item.name = JsonHelper::getString(entry, "name");
    item.unlock_condition = JsonHelper::getInts(entry, "unlock_condition");
    return item;
}

std::vector<SvrCity> readCities(const JsonValue& catalogue) {
    std::vector<SvrCity> cities;
    // The fields are copied into the result, so the catalogue may be a temporary, as it is in
    // getCities.
    for (const JsonValue* entry : kCities.entries(catalogue)) {
        SvrCity& city = cities.emplace_back(readSharedFields<SvrCity>(*entry));
        city.bot_num = JsonHelper::getInt(*entry, "bot_num");
        for (const JsonValue& bonus : JsonHelper::getArray(*entry, "bonus")) {
            city.bonus.push_back({static_cast<float>(JsonHelper::getDouble(bonus, "ratio")),
                                  static_cast<float>(JsonHelper::getDouble(bonus, "chance"))});
        }
    }
    return cities;
}

std::vector<SvrTable> readTables(const JsonValue& catalogue) {
    std::vector<SvrTable> tables;
    for (const JsonValue* entry : kTables.entries(catalogue)) {
        SvrTable& table = tables.emplace_back(readSharedFields<SvrTable>(*entry));
        // The table bonus is kept between 0 and 1: 1.5 in the data becomes 1, and -0.2 becomes 0.
        table.bonus = std::clamp(JsonHelper::getDouble(*entry, "bonus"), 0.0, 1.0);
    }
    return tables;
}

template <class Item>
std::optional<Item> findById(const std::vector<Item>& items, int id) {
    // With duplicate ids the first entry wins. The result is a copy, because callers pass lists
    // that are gone after the call.
    const auto item = std::ranges::find(items, id, &Item::id);
    return item == items.end() ? std::nullopt : std::optional(*item);
}

// What stands against buying a place or a table alike, if anything.
template <class Item>
std::optional<PurchaseResult> findRefusal(const std::optional<Item>& item, const ShopShelf& shelf) {
    // The test for a missing item must come first, as the others dereference it. The owned list is
    // asked as well as the status, so an owned item is refused even where the catalogue still
    // calls it buyable.
    if (!item || item->status != ShopStatus::Buyable || shelf.owns(item->id)) {
        return PurchaseResult::NotBuyable;
    }
    // Exactly the price is enough: with 500 to pay, 500 passes and 499 does not.
    if (SvrUserProfile::getMoney() < item->purchase_price) {
        return PurchaseResult::NotEnoughMoney;
    }
    return std::nullopt;
}

void unlockCitiesWhoseConditionsAreOwned() {
    const JsonDocument catalogue = kCities.catalogue();
    std::vector<int> unlocked;
    for (const SvrCity& city : readCities(catalogue)) {
        // A locked city without conditions opens too, since all_of holds for an empty list. One
        // pass is enough: conditions ask for owned cities, and a city opened here is not owned
        // yet.
        if (city.status == ShopStatus::Locked &&
            std::ranges::all_of(city.unlock_condition, SvrShop::isBuyCity)) {
            unlocked.push_back(city.id);
        }
    }
    kCities.setStatus(unlocked, ShopStatus::Buyable, catalogue);
}

void renewCatalogue(const ShopShelf& shelf) {
    // Restocking replaces the statuses with those of the data file, so the owned marks must be set
    // afterwards, on the catalogue as it is then.
    shelf.restock();
    shelf.setStatus(shelf.owned(), ShopStatus::Owned, shelf.catalogue());
}

}  // namespace

std::vector<SvrCity> SvrShop::getCities() {
    return readCities(kCities.catalogue());
}

SvrCity SvrShop::getCityByID(int id) {
    return getCityByID(id, kCities.catalogue());
}

SvrCity SvrShop::getCityByID(int id, const JsonValue& catalogue) {
    return findById(readCities(catalogue), id).value_or(SvrCity());
}

bool SvrShop::isBuyCity(int id) {
    return kCities.owns(id);
}

std::vector<int> SvrShop::getAlreadyBuyCity() {
    return kCities.owned();
}

int SvrShop::getLastedAlreadyBuyCity() {
    return std::ranges::max(kCities.owned());
}

Purchase SvrShop::buyCity(int id) {
    const JsonDocument catalogue = kCities.catalogue();
    const std::optional<SvrCity> city = findById(readCities(catalogue), id);
    if (const auto refusal = findRefusal(city, kCities)) {
        return {*refusal};
    }
    // A needed city must be in the owned list and also be marked as owned in the catalogue, which
    // is stricter than the test that opens cities.
    const auto isOwned = [&](int needed) {
        return isBuyCity(needed) && getCityByID(needed, catalogue).status == ShopStatus::Owned;
    };
    if (!std::ranges::all_of(city->unlock_condition, isOwned)) {
        return {PurchaseResult::ConditionNotMet};
    }
    // The local catalogue keeps the old status after this call, so the steps below read the stored
    // one again.
    changeCityStatus(id, ShopStatus::Owned, catalogue);
    applyAlreadyBuyCity(id);
    SvrUserProfile::setMoney(MoneyReason::kBuyCity, -city->purchase_price);
    // Runs after the id is in the owned list, or the city just bought would not count towards the
    // conditions of others.
    unlockCitiesWhoseConditionsAreOwned();
    return {.result = PurchaseResult::Bought, .cities = getCities(), .tables = getTables()};
}

void SvrShop::unlockAllCities() {
    for (const SvrCity& city : getCities()) {
        // Skips owned cities so that no id is added twice. Prices and conditions play no part, and
        // the statuses are then set in one write.
        if (!isBuyCity(city.id)) {
            applyAlreadyBuyCity(city.id);
        }
    }
    kCities.setStatus(kCities.owned(), ShopStatus::Owned, kCities.catalogue());
}

std::vector<SvrTable> SvrShop::getTables() {
    return readTables(kTables.catalogue());
}

SvrTable SvrShop::getTableByID(TableType id) {
    return getTableByID(id, kTables.catalogue());
}

SvrTable SvrShop::getTableByID(TableType id, const JsonValue& catalogue) {
    return findById(readTables(catalogue), id).value_or(SvrTable());
}

bool SvrShop::isBuyTable(TableType id) {
    return kTables.owns(id);
}

std::vector<int> SvrShop::getAlreadyBuyTable() {
    return kTables.owned();
}

bool SvrShop::isMeetTableCondition(TableType id) {
    // A table after the first needs the one with the id just below its own; ids below the first
    // never qualify.
    return id == ShopShelf::kFirstId || (id > ShopShelf::kFirstId && isBuyTable(id - 1));
}

Purchase SvrShop::buyTable(TableType id) {
    const JsonDocument catalogue = kTables.catalogue();
    const std::optional<SvrTable> table = findById(readTables(catalogue), id);
    if (const auto refusal = findRefusal(table, kTables)) {
        return {*refusal};
    }
    changeTableStatus(id, ShopStatus::Owned, catalogue);
    applyAlreadyBuyTable(id);
    SvrUserProfile::setMoney(MoneyReason::kBuyTable, -table->purchase_price);
    return {.result = PurchaseResult::Bought, .tables = getTables()};
}

void SvrShop::initCities() {
    kCities.restock();
}

void SvrShop::initTables() {
    kTables.restock();
}

void SvrShop::updateRawCityData() {
    renewCatalogue(kCities);
    // The data file brings back its own locked statuses, so cities opened by earlier purchases
    // have to be opened again.
    unlockCitiesWhoseConditionsAreOwned();
}

void SvrShop::updateRawTableData() {
    renewCatalogue(kTables);
}

void SvrShop::initUserCities() {
    kCities.resetOwned();
}

void SvrShop::initUserTables() {
    kTables.resetOwned();
}

void SvrShop::applyAlreadyBuyCity(int id) {
    kCities.addOwned(id);
}

void SvrShop::applyAlreadyBuyTable(TableType id) {
    kTables.addOwned(id);
}

// Returns the changed copy and leaves the given catalogue as it was; buyCity ignores the copy and
// reads the store.
JsonDocument SvrShop::changeCityStatus(int id, ShopStatus status, const JsonValue& catalogue) {
    return kCities.setStatus({id}, status, catalogue);
}

JsonDocument SvrShop::changeTableStatus(TableType id, ShopStatus status, const JsonValue& catalogue) {
    return kTables.setStatus({id}, status, catalogue);
}

}  // namespace quav
