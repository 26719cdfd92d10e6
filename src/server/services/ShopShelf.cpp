/*
 * Keeps one kind of goods as two JSON texts in the settings: the catalogue, seeded from a data
 * file, and the list of owned ids. Reads parse the stored text anew and changes write the whole
 * text back, so there is no cached state to keep in step. Statuses in the catalogue and the owned
 * list are stored separately: changing one does not touch the other.
 */
#include "server/services/ShopShelf.h"

#include <algorithm>

#include "common/JsonHelper.h"
#include "common/JsonObject.h"
#include "common/SettingsCodec.h"

namespace quav {
namespace {

bool contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The name must be a string and the price either null or a whole number from 0 up that fits an
// int. A price of -1, 10.5 or "10" keeps the entry off the shelf.
bool isSellable(const JsonValue& entry) {
    const JsonValue& price = JsonHelper::getValue(entry, "purchase_price");
    return JsonHelper::getValue(entry, "name").IsString() &&
           (price.IsNull() || (price.IsInt() && price.GetInt() >= 0));
}

}  // namespace

void ShopShelf::restock() const {
    GameUtils::setStringForKeyUserDefault(
        _name, JsonHelper::convertDocumentToString(JsonHelper::getDocumentFromFilename(_dataFile)));
}

JsonDocument ShopShelf::catalogue() const {
    std::string stored = GameUtils::getStringForKeyUserDefault(_name);
    // The first use fills the store from the data file, then reads it back, so both paths parse
    // the same stored text.
    if (stored.empty()) {
        restock();
        stored = GameUtils::getStringForKeyUserDefault(_name);
    }
    return JsonHelper::parseStringToJson(stored);
}

// The pointers lead into `catalogue`, so the caller must keep that document alive and unchanged
// while using them.
std::vector<const JsonValue*> ShopShelf::entries(const JsonValue& catalogue) const {
    std::vector<const JsonValue*> sellable;
    for (const JsonValue& entry : JsonHelper::getArray(catalogue, _name)) {
        if (isSellable(entry)) {
            sellable.push_back(&entry);
        }
    }
    return sellable;
}

JsonDocument ShopShelf::setStatus(const std::vector<int>& ids, ShopStatus status,
                                  const JsonValue& catalogue) const {
    JsonDocument changed = JsonHelper::copyDocument(catalogue);
    if (JsonHelper::getValue(changed, _name).IsArray()) {
        for (JsonValue& entry : changed[_name].GetArray()) {
            if (entry.IsObject() && contains(ids, JsonHelper::getInt(entry, "id"))) {
                // The member has to exist before the assignment, as RapidJSON's operator[] does
                // not create it. The new member takes its memory from the copy's own allocator.
                if (!entry.HasMember("status")) {
                    entry.AddMember("status", 0, changed.GetAllocator());
                }
                entry["status"] = static_cast<int>(status);
            }
        }
    }
    GameUtils::setStringForKeyUserDefault(_name, JsonHelper::convertDocumentToString(changed));
    return changed;
}

std::vector<int> ShopShelf::owned() const {
    std::vector<int> ids = JsonHelper::getInts(
        JsonHelper::parseStringToJson(GameUtils::getStringForKeyUserDefault(_ownedKey)), _name);
    // This getter can write: if the first id is missing, it is put in front and the list is
    // stored. owns() and addOwned() go through here and so repair the list too.
    if (!contains(ids, kFirstId)) {
        ids.insert(ids.begin(), kFirstId);
        storeOwned(ids);
    }
    return ids;
}

bool ShopShelf::owns(int id) const {
    return contains(owned(), id);
}

void ShopShelf::addOwned(int id) const {
    std::vector<int> ids = owned();
    // No check for duplicates: adding 3 to [1, 3] stores [1, 3, 3]. owns() answers the same either
    // way.
    ids.push_back(id);
    storeOwned(ids);
}

void ShopShelf::resetOwned() const {
    storeOwned({kFirstId});
}

void ShopShelf::storeOwned(const std::vector<int>& ids) const {
    GameUtils::setStringForKeyUserDefault(_ownedKey, JsonObject().add(_name, ids).toString());
}

}  // namespace quav
