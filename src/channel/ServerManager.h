#pragma once

#include "common/JsonFwd.h"
#include "common/Singleton.h"

namespace quav {

/// The server's end of the message channel.
class ServerManager : public Singleton<ServerManager> {
public:
    /// Queues a message for the client.
    void sendMessage(const JsonDocument& message);
    /// Hands a message from the client to its handlers.
    void onMessage(const JsonDocument& message);
};

inline void sendToClient(const JsonDocument& message) {
    ServerManager::getInstance()->sendMessage(message);
}

}  // namespace quav
