/*
 * Turns JSON text into nested maps that lead from rule to place to money threshold to a list of
 * amounts, with one function for each layer. Entries of the wrong shape are left out one by one,
 * so a bad row does not cost its neighbours. Where a key occurs twice, the later entry replaces
 * the earlier one whole.
 */
#include "server/profile/BetTable.h"

#include <algorithm>

#include "common/JsonHelper.h"
#include "common/MoneyText.h"

namespace quav {
namespace {

// Zero and kMaxMoney itself are accepted.
bool isMoney(const JsonValue& value) {
    return value.IsNumber() && value.GetDouble() >= 0 && value.GetDouble() <= kMaxMoney;
}

// The size is tested first because the other tests read row[0] and row[1]. An empty list of
// amounts passes, and gives a tier that offers nothing.
bool isTier(std::span<const JsonValue> row) {
    return row.size() >= 2 && row[0].IsNumber() && row[1].IsArray() &&
           std::ranges::all_of(JsonHelper::elements(row[1]), isMoney);
}

// After the heading, the rows [0, [100, 200]] and [5000, [500]] give two tiers: 100 and 200 from a
// balance of 0, and 500 from 5,000.
MoneyTiers parseTiers(std::span<const JsonValue> rows) {
    MoneyTiers tiers;
    // The first row is a heading.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (const auto row = JsonHelper::elements(rows[i]); isTier(row)) {
            tiers[row[0].GetDouble()] = JsonHelper::toDoubles(row[1]);
        }
    }
    return tiers;
}

std::map<int, MoneyTiers> parsePlaces(std::span<const JsonValue> entries) {
    std::map<int, MoneyTiers> places;
    for (const JsonValue& place : entries) {
        if (place.IsObject()) {
            places[JsonHelper::getInt(place, "city")] = parseTiers(JsonHelper::getArray(place, "bet"));
        }
    }
    return places;
}

}  // namespace

BetTable parseBetTable(const std::string& json) {
    BetTable table;
    const JsonDocument rules = JsonHelper::parseStringToJson(json);
    for (const JsonValue& rule : JsonHelper::elements(rules)) {
        if (rule.IsObject()) {
            table[JsonHelper::getInt(rule, "rule")] = parsePlaces(JsonHelper::getArray(rule, "cities"));
        }
    }
    return table;
}

}  // namespace quav
