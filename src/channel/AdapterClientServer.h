#pragma once

#include <string>
#include <vector>

#include "common/JsonFwd.h"
#include "common/NodeSingleton.h"
#include "engine/scene/Node.h"

namespace quav {

/// Carries messages between client and server as text, once a frame and ahead of every other update.
/// Requests go first, so their answers arrive in the same frame; a request made by a handler of an
/// answer waits for the next. What has not been delivered goes with the instance.
class AdapterClientServer : public engine::Node, public NodeSingleton<AdapterClientServer> {
public:
    void addMessageClientSender(const JsonDocument& message);
    void addMessagServerSender(const JsonDocument& message);

    bool init() override;
    void update(float seconds) override;
    /// Delivers the waiting requests. The server may ask for them early, though not from one of its handlers.
    void onProcessMessageFromClient();

private:
    void onProcessMessageFromServer();

    std::vector<std::string> _toServer;
    std::vector<std::string> _toClient;
};

}  // namespace quav
