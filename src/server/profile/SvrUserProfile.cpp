/*
 * Reads and writes the user's money, identity, match counts and flags through the settings store,
 * keeping no copy in memory, so the next getter sees a change at once. Money goes through one
 * clamped read-modify-write that also feeds the log, while match counts go through a fixed table
 * that maps a place to its settings key and seats. The loaders at the end fill the shared
 * s_betRange and s_moneyRangeName from remote configuration, so they have to run before code that
 * relies on those tables.
 */
#include "server/profile/SvrUserProfile.h"

#include <algorithm>
#include <cmath>

#include "bridge/RemoteConfig.h"
#include "common/JsonHelper.h"
#include "common/MoneyText.h"
#include "common/Numbers.h"
#include "common/SettingsCodec.h"
#include "engine/storage/Settings.h"
#include "server/profile/BetTable.h"
#include "server/profile/SvrLog.h"
#include "server/services/SvrShop.h"

namespace quav {
namespace {

constexpr const char* kMoneyKey = "user_money";
constexpr const char* kNameKey = "user_name";
constexpr const char* kAvatarKey = "user_avatar";
constexpr const char* kWinsKey = "user_win_match_count";
constexpr const char* kLossesKey = "user_lose_match_count";
constexpr const char* kVersionKey = "version_code";
constexpr const char* kInterferingAdsKey = "interfering_ads";

struct Place {
    CityType type;
    int seats;
    const char* matchCountKey;
};

// A place without a row here is unknown to the counters: adding matches does nothing, and its
// count and seats read as 0. The total is summed over these rows, so a new row joins it by itself.
constexpr Place kPlaces[] = {
    {CityType::TwoSeats, 2, "match_count_2"},
    {CityType::ThreeSeats, 3, "match_count_3"},
    {CityType::FourSeats, 4, "match_count_4"},
    {CityType::Jackpot, 4, "match_count_jackpot"},
};

const Place* findPlace(CityType type) {
    const Place* place = std::ranges::find(kPlaces, type, &Place::type);
    return place == std::end(kPlaces) ? nullptr : place;
}

}  // namespace

double SvrUserProfile::getMoney() {
    return GameUtils::unifyMoneyValue(GameUtils::getDoubleForKeyUserDefault(kMoneyKey));
}

void SvrUserProfile::setMoney(const std::string& reason, double delta) {
    // Adding a NaN would make the sum NaN and the old balance would be lost, so such a call leaves
    // the stored value alone.
    if (std::isnan(delta)) {
        return;
    }
    const double before = getMoney();
    const double after = GameUtils::unifyMoneyValue(before + delta);
    GameUtils::setDoubleForKeyUserDefault(kMoneyKey, after);
    // The log gets the difference after clamping, not `delta`. With 300 in hand and a delta of
    // -500, the balance stops at 0 and a spending of -200 is logged; spent amounts are negative.
    // If a bound swallows the whole change, nothing is logged.
    if (after > before) {
        SvrLog::addEarnMoney(reason, after - before);
    } else if (after < before) {
        SvrLog::addSpendMoney(reason, after - before);
    }
}

void SvrUserProfile::initUserMoney() {
    // Writes past setMoney(), so wiping the balance leaves no spending entry in the log.
    GameUtils::setDoubleForKeyUserDefault(kMoneyKey, 0);
}

std::string SvrUserProfile::getName() {
    return engine::settings().getString(kNameKey, kDefaultName);
}

void SvrUserProfile::setName(const std::string& name) {
    engine::settings().setString(kNameKey, name);
}

std::string SvrUserProfile::getAvatar() {
    return engine::settings().getString(kAvatarKey, kDefaultAvatar);
}

void SvrUserProfile::setAvatar(const std::string& path) {
    engine::settings().setString(kAvatarKey, path);
}

void SvrUserProfile::addMatchCount(CityType place, int matches) {
    if (const Place* known = findPlace(place)) {
        // Counts are stored as doubles but handled as ints: getMatchCount() truncates what it
        // reads, and the sum saturates instead of overflowing.
        GameUtils::setDoubleForKeyUserDefault(known->matchCountKey,
                                              saturatingAdd(getMatchCount(place), matches));
    }
}

int SvrUserProfile::getMatchCount(CityType place) {
    const Place* known = findPlace(place);
    return known ? truncateTo<int>(GameUtils::getDoubleForKeyUserDefault(known->matchCountKey)) : 0;
}

int SvrUserProfile::getTotalMatchCount() {
    int total = 0;
    for (const Place& place : kPlaces) {
        total = saturatingAdd(total, getMatchCount(place.type));
    }
    return total;
}

int SvrUserProfile::getNumberPlayer(CityType place) {
    const Place* known = findPlace(place);
    return known ? known->seats : 0;
}

int SvrUserProfile::getCountWinMatchUser() {
    return GameUtils::getIntegerForKeyUserDefault(kWinsKey, 0);
}

void SvrUserProfile::setCountWinMatchUser(int count) {
    GameUtils::setIntegerForKeyUserDefault(kWinsKey, count);
}

int SvrUserProfile::getCountLoseMatchUser() {
    return GameUtils::getIntegerForKeyUserDefault(kLossesKey, 0);
}

void SvrUserProfile::setCountLoseMatchUser(int count) {
    GameUtils::setIntegerForKeyUserDefault(kLossesKey, count);
}

int SvrUserProfile::getVersionCode() {
    return GameUtils::getIntegerForKeyUserDefault(kVersionKey, 0);
}

void SvrUserProfile::setVersionCode(int code) {
    GameUtils::setIntegerForKeyUserDefault(kVersionKey, code);
}

bool SvrUserProfile::getInterferingAdsEnable() {
    // With nothing stored the flag is on; a stored value other than 1 reads as off.
    return GameUtils::getIntegerForKeyUserDefault(kInterferingAdsKey, 1) == 1;
}

void SvrUserProfile::setInterferingAdsEnable(bool enable) {
    GameUtils::setIntegerForKeyUserDefault(kInterferingAdsKey, enable ? 1 : 0);
}

void SvrUserProfile::getBetData() {
    s_betRange = parseBetTable(RemoteConfig::getStringData("function_bet_data", "list_bet.json"));
}

void SvrUserProfile::initMoneyRangeName() {
    const JsonDocument ranges = JsonHelper::parseStringToJson(
        RemoteConfig::getStringData("function_money_range_name", "money_range_data.json"));
    // Clearing first makes a repeated call replace the list instead of appending to it.
    s_moneyRangeName.clear();
    for (const JsonValue& range : JsonHelper::elements(ranges)) {
        // A range that lacks "min" or "max" gets kOpen on that side.
        s_moneyRangeName.push_back({.name = JsonHelper::getString(range, "name"),
                                    .min = JsonHelper::getDouble(range, "min", MoneyRangeDefine::kOpen),
                                    .max = JsonHelper::getDouble(range, "max", MoneyRangeDefine::kOpen)});
    }
}

void SvrUserProfile::updateRawData() {
    SvrShop::updateRawCityData();
    SvrShop::updateRawTableData();
}

}  // namespace quav
