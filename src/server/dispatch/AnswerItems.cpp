/*
 * Builds the JSON items for tables and mail that several answers share. The table's state is
 * partly stored and partly worked out on each call.
 */
#include "server/dispatch/AnswerItems.h"

#include "server/services/SvrShop.h"

namespace quav {

JsonObject describeTable(const SvrTable& table) {
    JsonObject item = JsonObject()
                          .add("table_id", table.id)
                          .add("table_name", table.name)
                          .add("table_price", table.purchase_price)
                          .add("bonus", table.bonus);
    // Ownership is tested first, so an owned table is never reported as locked, even when its
    // condition is not met.
    if (table.status == ShopStatus::Owned) {
        item.add("table_status", ShopStatus::Owned);
    } else if (!SvrShop::isMeetTableCondition(table.id)) {
        item.add("table_status", ShopStatus::Locked);
    }
    return item;
}

JsonObject describeMailKey(const MailboxData& mail) {
    return JsonObject().add("mailbox_id", mail.id).add("mailbox_type", mail.type);
}

}  // namespace quav
