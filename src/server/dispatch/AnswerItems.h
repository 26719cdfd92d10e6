#pragma once

#include "common/JsonObject.h"
#include "server/services/MailboxData.h"
#include "server/services/ShopItems.h"

// List items that more than one answer carries.

namespace quav {

/// Has no "table_status" for a table that is on offer.
JsonObject describeTable(const SvrTable& table);
/// Only the id and the type.
JsonObject describeMailKey(const MailboxData& mail);

}  // namespace quav
