/*
 * Queues outgoing messages with the adapter instead of delivering them at once, and posts each
 * arriving one under the id it carries, with 0 as the fallback.
 */
#include "channel/ClientManager.h"

#include "channel/AdapterClientServer.h"
#include "channel/Message.h"
#include "channel/MessageHandler.h"

namespace quav {

void ClientManager::sendMessage(const JsonDocument& message) {
    AdapterClientServer::getInstance()->addMessageClientSender(message);
}

void ClientManager::onMessage(const JsonDocument& message) {
    constexpr int kNoId = 0;
    const int id = JsonHelper::getInt(message, kMessageIdKey, kNoId);
    MessageHandler::getInstance()->postMessage(static_cast<MessageID>(id), message);
}

}  // namespace quav
