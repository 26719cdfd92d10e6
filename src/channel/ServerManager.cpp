/*
 * Passes outgoing messages to the adapter and posts incoming ones to the MessageHandler by their
 * id.
 */
#include "channel/ServerManager.h"

#include "channel/AdapterClientServer.h"
#include "channel/Message.h"
#include "channel/MessageHandler.h"

namespace quav {

void ServerManager::sendMessage(const JsonDocument& message) {
    AdapterClientServer::getInstance()->addMessagServerSender(message);
}

void ServerManager::onMessage(const JsonDocument& message) {
    constexpr int kNoId = -1;
    // A message without an id falls back to -1 and is still posted and counted.
    const int id = JsonHelper::getInt(message, kMessageIdKey, kNoId);
    MessageHandler::getInstance()->postMessage(static_cast<MessageID>(id), message);
}

}  // namespace quav
