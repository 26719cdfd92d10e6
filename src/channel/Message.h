/*
 * Every message opens with its id under one shared key, which the sender writes and the receiver
 * reads back.
 */
#pragma once

#include "channel/MessageID.h"
#include "common/JsonHelper.h"
#include "common/JsonObject.h"

namespace quav {

inline constexpr std::string_view kMessageIdKey = "message_id";

/// Starts a message: `sendMessage(makeMessage(MessageID::GoldBonusAnswer).add("money", money))`.
inline JsonObject makeMessage(MessageID id) {
    return JsonObject().add(kMessageIdKey, id);
}

}  // namespace quav
