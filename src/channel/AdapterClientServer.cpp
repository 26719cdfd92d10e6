#include "channel/AdapterClientServer.h"

#include <limits>
#include <utility>

#include "channel/ClientManager.h"
#include "channel/ServerManager.h"
#include "common/JsonHelper.h"
#include "engine/Engine.h"

namespace quav {
namespace {

constexpr int kFirstPriority = std::numeric_limits<int>::min();

// The parser's quick default misreads sums of sixteen digits, which the winnings of the highest bets reach.
JsonDocument parseExactly(const std::string& text) {
    JsonDocument message(rapidjson::kObjectType);
    message.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str());
    return message;
}

template <class Endpoint>
void drain(std::vector<std::string>& queue) {
    for (const std::string& text : std::exchange(queue, {})) {
        Endpoint::getInstance()->onMessage(parseExactly(text));
    }
}

}  // namespace

// A message on its way keeps the frames coming, so that it is delivered with the next.
void AdapterClientServer::addMessageClientSender(const JsonDocument& message) {
    _toServer.push_back(JsonHelper::convertDocumentToString(message));
    engine::noteWork();
}

void AdapterClientServer::addMessagServerSender(const JsonDocument& message) {
    _toClient.push_back(JsonHelper::convertDocumentToString(message));
    engine::noteWork();
}

bool AdapterClientServer::init() {
    keepActiveOffStage();
    scheduleUpdate(kFirstPriority);
    return true;
}

void AdapterClientServer::update(float /*seconds*/) {
    onProcessMessageFromClient();
    onProcessMessageFromServer();
}

void AdapterClientServer::onProcessMessageFromClient() {
    drain<ServerManager>(_toServer);
}

void AdapterClientServer::onProcessMessageFromServer() {
    drain<ClientManager>(_toClient);
}

}  // namespace quav
