/*
 * Handles the purchase of a city or a table. SvrShop carries it out and returns a Purchase, whose
 * result shapes the answer: the new lists are added and the money log is written only for Bought.
 * Other outcomes are answered too, with the result and the current money.
 */
#include "channel/Message.h"
#include "channel/ServerManager.h"
#include "server/dispatch/AnswerItems.h"
#include "server/dispatch/ServerOffline.h"
#include "server/profile/SvrLog.h"
#include "server/profile/SvrUserProfile.h"
#include "server/services/SvrShop.h"

namespace quav {

void ServerOffline::onRequestBuyNewCity(int city) {
    const Purchase purchase = SvrShop::buyCity(city);
    JsonObject answer =
        makeMessage(MessageID::UnlockCityAnswer).add("result", purchase.result).add("city_id", city);
    if (purchase.result == PurchaseResult::Bought) {
        // The cities go out as bare ids here, while the profile answer describes them in full.
        answer.add("list_tables", purchase.tables, describeTable)
            .add("list_cities", purchase.cities, [](const SvrCity& each) { return each.id; });
        SvrLog::logEarnSpendMoney();
    }
    sendToClient(answer.add("money", SvrUserProfile::getMoney()));
}

void ServerOffline::onRequestBuyNewTable(int table) {
    // This runs before the answer is built, so that getMoney below reports the balance the
    // purchase leaves.
    const Purchase purchase = SvrShop::buyTable(table);
    JsonObject answer = makeMessage(MessageID::UnlockTableAnswer)
                            .add("result", purchase.result)
                            .add("table_id", table)
                            .add("money", SvrUserProfile::getMoney());
    if (purchase.result == PurchaseResult::Bought) {
        answer.add("list_tables", purchase.tables, describeTable);
        SvrLog::logEarnSpendMoney();
    }
    sendToClient(answer);
}

}  // namespace quav
