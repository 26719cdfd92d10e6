#pragma once

#include <vector>

#include "common/JsonFwd.h"
#include "server/services/ShopItems.h"

namespace quav {

/// The storage of one kind of goods: its catalogue, and the ids that the user owns.
class ShopShelf {
public:
    static constexpr int kFirstId = 1;

    /// `name` is both the catalogue's settings key and the member that holds either list.
    constexpr ShopShelf(const char* name, const char* dataFile, const char* ownedKey)
        : _name(name), _dataFile(dataFile), _ownedKey(ownedKey) {}

    /// Replaces the stored catalogue by the data file.
    void restock() const;
    JsonDocument catalogue() const;
    /// The entries that can be sold: those with a name and a price that makes sense.
    std::vector<const JsonValue*> entries(const JsonValue& catalogue) const;
    /// Stores and returns a copy of the catalogue in which these ids have the status.
    JsonDocument setStatus(const std::vector<int>& ids, ShopStatus status, const JsonValue& catalogue) const;

    /// Always includes the first id: without it there would be nowhere to play.
    std::vector<int> owned() const;
    bool owns(int id) const;
    void addOwned(int id) const;
    void resetOwned() const;

private:
    void storeOwned(const std::vector<int>& ids) const;

    const char* _name;
    const char* _dataFile;
    const char* _ownedKey;
};

}  // namespace quav
