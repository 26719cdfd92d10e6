/*
 * Answers the client's questions about the user and stores a changed name or avatar. Handlers read
 * or write SvrUserProfile, build a JSON message and pass it to sendToClient. The full profile and
 * the shorter user data share their opening fields and the level and ads part; the full one adds
 * cities, tables and mail keys. Both write the money log after the answer has gone out.
 */
#include "channel/AnswerResults.h"
#include "channel/Message.h"
#include "channel/ServerManager.h"
#include "common/Globals.h"
#include "server/dispatch/AnswerItems.h"
#include "server/dispatch/ServerOffline.h"
#include "server/profile/LevelProgress.h"
#include "server/profile/SvrLog.h"
#include "server/profile/SvrUserProfile.h"
#include "server/services/SvrMailbox.h"
#include "server/services/SvrShop.h"

namespace quav {
namespace {

constexpr std::string_view kConditionKey = "condition_city";

// The vector is a local copy, so dropping the jackpot city while that feature is off changes what
// the client sees and nothing in the shop.
std::vector<SvrCity> citiesOnOffer() {
    std::vector<SvrCity> cities = SvrShop::getCities();
    if (!s_jackpotRequire.enable) {
        std::erase_if(cities, [](const SvrCity& city) { return CityType{city.id} == CityType::Jackpot; });
    }
    return cities;
}

JsonObject describeCity(const SvrCity& city) {
    return JsonObject()
        .add("city_id", city.id)
        .add("city_status", city.status)
        .add("city_name", city.name)
        .add("city_price", city.purchase_price)
        .add("bonus", city.bonus, [](const SvrMultiplyBonus& bonus) { return bonus.ratio; })
        .add(kConditionKey, city.unlock_condition);
}

// The condition is added here rather than in describeTable, because the purchase answers use that
// function too and send tables without it.
JsonObject describeTableWithConditions(const SvrTable& table) {
    return describeTable(table).add(kConditionKey, table.unlock_condition);
}

JsonObject startProfileAnswer(MessageID id) {
    return makeMessage(id).add("money", SvrUserProfile::getMoney()).add("name", SvrUserProfile::getName());
}

void addLevelAndAds(JsonObject& answer) {
    LevelProgress::ofUser().addTo(answer);
    answer.add("interfering_ads", SvrUserProfile::getInterferingAdsEnable());
}

}  // namespace

void ServerOffline::onRequestUserProfileData(const JsonDocument& request) {
    SvrUserProfile::setVersionCode(JsonHelper::getInt(request, "version_code"));
    sendHourlyBonusData(kResultNone);
    // A request from the lobby refreshes the shared mailbox list. One from elsewhere is answered
    // with whatever _listMailbox already holds.
    if (JsonHelper::getString(request, "where") == "lobby") {
        SvrMailbox::_listMailbox = SvrMailbox::getMailboxList();
    }
    JsonObject answer = startProfileAnswer(MessageID::UserProfileAnswer);
    addLevelAndAds(answer);
    sendToClient(answer.add("img_path", SvrUserProfile::getAvatar())
                     .add("list_cities", citiesOnOffer(), describeCity)
                     .add("list_tables", SvrShop::getTables(), describeTableWithConditions)
                     .add("mailbox_list", SvrMailbox::_listMailbox, describeMailKey));
    SvrLog::logEarnSpendMoney();
}

void ServerOffline::onRequestUserData() {
    JsonObject answer =
        startProfileAnswer(MessageID::UserDataAnswer).add("img_path", SvrUserProfile::getAvatar());
    addLevelAndAds(answer);
    sendToClient(answer);
    SvrLog::logEarnSpendMoney();
}

void ServerOffline::onRequestChangeName(const std::string& name) {
    SvrUserProfile::setName(name);
    sendToClient(makeMessage(MessageID::ChangeNameAnswer).add("result", kResultOk).add("name", name));
}

// The answer echoes the path it was given instead of reading it back from the profile.
void ServerOffline::onRequestChangeAvatar(const std::string& path) {
    SvrUserProfile::setAvatar(path);
    sendToClient(
        makeMessage(MessageID::ChangeProfilePictureAnswer).add("result", kResultOk).add("img_path", path));
}

}  // namespace quav
