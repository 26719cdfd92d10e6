#pragma once

#include <functional>

#include "channel/MessageID.h"
#include "common/JsonFwd.h"
#include "engine/base/Ref.h"

namespace quav {

/// The message lives only during the call: a handler copies what it keeps.
using HandleMessageCallback = std::function<void(MessageID, const JsonDocument&)>;

/// One registration with the MessageHandler.
class HandlerObject : public engine::Ref {
public:
    MessageID getMessageId() const { return _messageId; }
    void setMessageId(MessageID id) { _messageId = id; }
    const void* getTarget() const { return _target; }
    void setTarget(const void* target) { _target = target; }
    void setCallback(HandleMessageCallback callback) { _callback = std::move(callback); }

    void postMessage(const JsonDocument& message) const {
        if (_callback) {
            _callback(_messageId, message);
        }
    }

private:
    MessageID _messageId{};
    const void* _target = nullptr;
    HandleMessageCallback _callback;
};

}  // namespace quav
