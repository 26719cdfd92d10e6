#pragma once

#include "common/JsonFwd.h"
#include "common/Singleton.h"

namespace quav {

/// The client's end of the message channel.
class ClientManager : public Singleton<ClientManager> {
public:
    /// Queues a message for the server.
    void sendMessage(const JsonDocument& message);
    /// Hands a message from the server to its handlers.
    void onMessage(const JsonDocument& message);
};

}  // namespace quav
