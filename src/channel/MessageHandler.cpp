/*
 * Keeps the registrations in one ordered map for each message id and delivers a posted message by
 * walking that map in serial order. Serials only grow and come from one counter, so a registration
 * made during a delivery lands behind the current place and is still reached.
 */
#include "channel/MessageHandler.h"

#include <vector>

namespace quav {

void MessageHandler::registerHandleMessage(const void* target, MessageID id, HandleMessageCallback callback) {
    const engine::Handle<HandlerObject> handler = new HandlerObject;
    handler->setMessageId(id);
    handler->setTarget(target);
    handler->setCallback(std::move(callback));
    _handlers[id].emplace(_nextSerial++, handler);
}

void MessageHandler::unregisterHandleMessage(const void* target) {
    for (const auto& [id, handlers] : _handlers) {
        // The id is already a key here, so the inner call inserts nothing into _handlers and this
        // walk stays valid.
        unregisterHandleMessage(target, id);
    }
}

void MessageHandler::unregisterHandleMessage(const void* target, MessageID id) {
    // Released only after the walk: a callback may hold the last handle on another target.
    std::vector<engine::Handle<HandlerObject>> removed;
    std::erase_if(_handlers[id], [&](const auto& entry) {
        const bool matches = entry.second->getTarget() == target;
        if (matches) {
            removed.push_back(entry.second);
        }
        return matches;
    });
}

std::size_t MessageHandler::registrationCount() const {
    std::size_t count = 0;
    for (const auto& [id, handlers] : _handlers) {
        count += handlers.size();
    }
    return count;
}

void MessageHandler::postMessage(MessageID id, const JsonDocument& message) {
    ++_posted;
    const auto entry = _handlers.find(id);
    if (entry == _handlers.end()) {
        return;
    }
    const Handlers& handlers = entry->second;
    std::uint64_t serial = 0;
    // Continues from the last serial, not from an iterator that the callback may have invalidated.
    // With serials 3, 5 and 8, if 3 unregisters 5, upper_bound(3) yields 8.
    for (auto next = handlers.begin(); next != handlers.end(); next = handlers.upper_bound(serial)) {
        serial = next->first;
        // Holds the handler through its own callback, which may unregister it and so drop the
        // map's handle.
        const engine::Handle<HandlerObject> running = next->second;
        running->postMessage(message);
    }
}

}  // namespace quav
