/*
 * Builds computer players by shuffling cached lists of names, nicknames and pictures and taking
 * the last entry of each. The lists, and the JSON text they are parsed from, are static: they are
 * filled on first use and stay until unload() clears them. getBotInfo() and changeBot() both go
 * through getRandomBotInfo(), which also draws the money from the table's bet or, at a jackpot
 * table, from its fee.
 */
#include "server/match/SvrBotHelper.h"

#include <algorithm>

#include "bridge/RemoteConfig.h"
#include "common/JsonHelper.h"
#include "common/MoneyText.h"
#include "server/match/Shuffle.h"

namespace quav {
namespace {

using Texts = SvrBotHelper::Texts;

struct ListSource {
    const char* key;
    // Stands in for a list that is missing or empty.
    const char* fallback;
};

constexpr ListSource kNames{"list_name", "Khách"};
constexpr ListSource kNickNames{"list_nick_name", "Quý"};
constexpr ListSource kAvatars{"list_avata", "BotAvatar/1.png"};

constexpr int kAvatarAttempts = 5;
constexpr int kMinBets = 40;
constexpr int kMaxBets = 120;
constexpr int kMinFees = 300;
constexpr int kMaxFees = 1000;

// Shuffles the cached list itself. The public getters return it by value, so their callers get a
// copy that later shuffles leave alone.
const Texts& shuffled(Texts& list, const ListSource& source) {
    if (list.empty()) {
        list = JsonHelper::getStrings(JsonHelper::parseStringToJson(SvrBotHelper::loadBotDataJson()),
                                      source.key);
        // Blank entries go before the second check for emptiness, so a list of nothing but blanks
        // also ends up with the fallback.
        std::erase(list, "");
    }
    if (list.empty()) {
        // The fallback is kept in the cache, so the data is not parsed again for this list until
        // unload().
        list = {source.fallback};
    }
    shuffleInPlace(list);
    return list;
}

// Scales the money to the table: a bet of 1,000 gives 40,000 to 120,000, and a jackpot fee of
// 1,000 gives 300,000 to 1,000,000, before unifyMoneyValue() has its say.
double randomStake(const GameMatchBundle& bundle) {
    return GameUtils::unifyMoneyValue(
        bundle.isJackpot ? bundle.jackpotFee * GameUtils::randomIntInRange(kMinFees, kMaxFees)
                         : bundle.bet * GameUtils::randomIntInRange(kMinBets, kMaxBets));
}

}  // namespace

const std::string& SvrBotHelper::loadBotDataJson() {
    if (listBotJson.empty()) {
        listBotJson = RemoteConfig::getStringData("function_list_bot_data", "list_bot_data.json");
    }
    return listBotJson;
}

// The text has to go together with the lists; otherwise they would be refilled from the old data.
void SvrBotHelper::unload() {
    listName.clear();
    listNickName.clear();
    listAvatar.clear();
    listBotJson.clear();
}

Texts SvrBotHelper::getListRandomName() {
    return shuffled(listName, kNames);
}

Texts SvrBotHelper::getListRandomNickName() {
    return shuffled(listNickName, kNickNames);
}

Texts SvrBotHelper::getListRandomImagePath() {
    return shuffled(listAvatar, kAvatars);
}

// `avatarsInUse` is a copy that grows with each player made, so the new players also avoid one
// another's pictures. Full names are not compared and may repeat. A count of zero or less gives an
// empty result.
std::vector<SvrBotData> SvrBotHelper::getRandomBotInfo(int count, const GameMatchBundle& bundle,
                                                       Texts avatarsInUse) {
    std::vector<SvrBotData> bots;
    for (int made = 0; made < count; ++made) {
        SvrBotData& bot = bots.emplace_back();
        bot.name = getListRandomName().back();
        bot.name += " " + getListRandomNickName().back();
        bot.money = randomStake(bundle);
        bot.avatar = pickAvatar(avatarsInUse);
        avatarsInUse.push_back(bot.avatar);
    }
    return bots;
}

std::vector<SvrBotData> SvrBotHelper::getBotInfo(int count, const GameMatchBundle& bundle,
                                                 const Texts& avatarsInUse) {
    return getRandomBotInfo(count, bundle, avatarsInUse);
}

// The leaving player is not looked at, so its picture is avoided only if `avatarsInUse` contains
// it. A count of 1 makes exactly one entry, which front() relies on.
SvrBotData SvrBotHelper::changeBot(const SvrBotData& /*leaving*/, const GameMatchBundle& bundle,
                                   const Texts& avatarsInUse) {
    return getRandomBotInfo(1, bundle, avatarsInUse).front();
}

// Reshuffles for each attempt and stops at the first free picture. After five taken ones it
// returns the last, so a list shorter than the table has seats leads to a shared picture and not
// to an endless loop.
std::string SvrBotHelper::pickAvatar(const Texts& inUse) {
    std::string avatar;
    for (int attempt = 0; attempt < kAvatarAttempts; ++attempt) {
        avatar = getListRandomImagePath().back();
        if (std::ranges::find(inUse, avatar) == inUse.end()) {
            break;
        }
    }
    return avatar;
}

}  // namespace quav
