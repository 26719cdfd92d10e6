// What the user's money can buy, and the answers to buying it.

#include <algorithm>

#include "bridge/Firebase.h"
#include "channel/AnswerResults.h"
#include "channel/MessageSender.h"
#include "common/JsonHelper.h"
#include "common/SoundManager.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "lobby/LobbyPlace.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyTableNew.h"
#include "popups/NotifyPopup.h"
#include "ui/widgets/ClientMoney.h"

namespace quav {
namespace {

// Both conditions must hold: a table that is not yet Buyable does not count, however cheap it is.
// Money equal to the price is enough, so 500 buys a table for 500.
bool canBeBoughtNow(const JsonValue& table) {
    const auto state = static_cast<LobbyTableNew::State>(JsonHelper::getInt(table, "table_status"));
    return state == LobbyTableNew::State::Buyable &&
           UserData::getInstance()->getMoney() >= JsonHelper::getDouble(table, "table_price");
}

void refreshShopItems(const JsonValue& profile) {
    for (const JsonValue& table : JsonHelper::getArray(profile, "list_tables")) {
        // The lookup gives null for a table without an item, as when no shop has put up its list,
        // and the entry is passed over.
        if (LobbyTableNew* item = LobbyTableNew::getLobbyTableByID(JsonHelper::getInt(table, "table_id"))) {
            item->updateDataFromUnlockCityOrTable(table);
        }
    }
}

}  // namespace

void LobbyScene::updateShopMarker(const JsonValue& profile) {
    // One table is enough to show the marker; an empty list hides it.
    showShopNotify(std::ranges::any_of(JsonHelper::getArray(profile, "list_tables"), canBeBoughtNow));
}

void LobbyScene::onMoneyChanged() {
    // Without a profile there is no list of tables to judge the money against.
    if (_profileText.empty()) {
        return;
    }
    const JsonDocument profile = JsonHelper::parseStringToJson(_profileText);
    updateShopMarker(profile);
    refreshShopItems(profile);
    for (LobbyPlace* place : _places) {
        place->showBuyNotify(UserData::getInstance()->getMoney() >= static_cast<double>(place->getPrice()));
    }
}

// Common part of both purchases. Gives the money held before the purchase, or nothing if it was
// not made, in which case the callers stop.
std::optional<double> LobbyScene::settlePurchase(const JsonValue& answer) {
    const auto result = static_cast<PurchaseResult>(JsonHelper::getInt(answer, "result"));
    if (result == PurchaseResult::NotEnoughMoney) {
        NotifyPopup::show(this, text(TextId::NotEnoughMoney));
    }
    if (result != PurchaseResult::Bought) {
        return std::nullopt;
    }
    // Stored before the money is taken, because the change of money leads to onMoneyChanged, which
    // reads this text. In the other order the shop would be refreshed from the list as it was
    // before the purchase.
    _profileText = JsonHelper::convertValueToString(answer);
    return ClientMoney::take(JsonHelper::getDouble(answer, "money"));
}

void LobbyScene::onUnlockCity(const JsonValue& answer) {
    const std::optional<double> moneyBefore = settlePurchase(answer);
    if (!moneyBefore) {
        return;
    }
    // Without a matching place the unlocking and its log entry are left out, but the bonus popup
    // is still requested.
    if (LobbyPlace* place = LobbyPlace::getLobbyPlaceByID(JsonHelper::getInt(answer, "city_id"))) {
        place->unlock();
        place->reopenTicket();
        Firebase::logUnlockCity(place->getName(), *moneyBefore);
    }
    MessageSender::requestShowGoldBonusPopup();
}

void LobbyScene::onUnlockTable(const JsonValue& answer) {
    // The change of money has brought the shop's items up to date.
    const std::optional<double> moneyBefore = settlePurchase(answer);
    if (!moneyBefore) {
        return;
    }
    const int id = JsonHelper::getInt(answer, "table_id");
    if (LobbyTableNew* item = LobbyTableNew::getLobbyTableByID(id)) {
        // Works because settlePurchase has already made the item Owned, and unlock then puts it to
        // use. If the shop has been closed there is no item, while the sound and the log entry
        // below still follow.
        item->unlock();
    }
    MessageSender::requestShowGoldBonusPopup();
    SoundManager::playSoundEffect(SoundEvent::UnlockTable);
    Firebase::logUnlockTable(std::to_string(id), *moneyBefore);
}

}  // namespace quav
