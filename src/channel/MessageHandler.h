#pragma once

#include <cstdint>
#include <map>

#include "channel/HandlerObject.h"
#include "common/Singleton.h"

namespace quav {

/// Who listens to which message, on both sides of the channel. A target only identifies its
/// registrations: it must unregister before it dies, and may do both inside its own callback.
class MessageHandler : public Singleton<MessageHandler> {
public:
    /// Registering twice means being called twice.
    void registerHandleMessage(const void* target, MessageID id, HandleMessageCallback callback);
    void unregisterHandleMessage(const void* target);
    void unregisterHandleMessage(const void* target, MessageID id);
    std::size_t registrationCount() const;

    /// Calls the id's handlers in order of registration, including those added on the way.
    void postMessage(MessageID id, const JsonDocument& message);
    /// How many messages have been posted; a handler sees the count that includes its own message.
    std::uint64_t postedCount() const { return _posted; }

private:
    /// Keyed by serial number, which lets a delivery find its place again however the list has changed.
    using Handlers = std::map<std::uint64_t, engine::Handle<HandlerObject>>;

    std::map<MessageID, Handlers> _handlers;
    std::uint64_t _nextSerial = 0;
    std::uint64_t _posted = 0;
};

}  // namespace quav
