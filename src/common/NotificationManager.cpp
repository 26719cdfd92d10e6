/*
 * Stores the registrations in one list and delivers a posting by walking a copy of it. The three
 * register methods differ only in which callback they set on the entry that add() makes, and a
 * posting calls the kind that takes its payload. Callbacks may therefore register, unregister or
 * post again while a posting is under way: the copy keeps the entries alive, and the removed flag
 * silences those taken out meanwhile.
 */
#include "common/NotificationManager.h"

#include <rapidjson/document.h>

namespace quav {

// One registration. Exactly one of its callbacks is set.
class NotifyObserver : public engine::Ref {
public:
    NotifyObserver(const void* observer, NotificationID observed) : target(observer), id(observed) {}

    // Only compared, never dereferenced.
    const void* target;
    NotificationID id;
    NotificationManager::ObjectCallback onObject;
    NotificationManager::DocumentCallback onDocument;
    NotificationManager::ValueCallback onValue;
    bool removed = false;  // Tells a posting under way, which still holds the observer, to pass it over.
};

namespace {

// Calling an empty std::function would throw, and an observer has just one of the three callbacks,
// so a posting of another kind has to pass it over here.
template <class Callback, class... Args>
void callIfSet(const Callback& callback, const Args&... arguments) {
    if (callback) {
        callback(arguments...);
    }
}

}  // namespace

void NotificationManager::registerNotification(const void* target, NotificationID id,
                                               ObjectCallback callback) {
    add(target, id).onObject = std::move(callback);
}

void NotificationManager::registerNotificationWithJsonData(const void* target, NotificationID id,
                                                           DocumentCallback callback) {
    add(target, id).onDocument = std::move(callback);
}

void NotificationManager::registerNotificationWithData(const void* target, NotificationID id,
                                                       ValueCallback callback) {
    add(target, id).onValue = std::move(callback);
}

void NotificationManager::unregisterNotification(const void* target) {
    removeIf([=](const NotifyObserver& observer) { return observer.target == target; });
}

void NotificationManager::unregisterNotification(const void* target, NotificationID id) {
    removeIf([=](const NotifyObserver& observer) { return observer.target == target && observer.id == id; });
}

void NotificationManager::postNotification(NotificationID id) {
    // Document callbacks take a reference, so they need a real document that holds null.
    const JsonDocument null;
    forEachObserver(id, [&](const NotifyObserver& observer) {
        callIfSet(observer.onObject, nullptr, id, nullptr);
        callIfSet(observer.onDocument, nullptr, id, null);
    });
}

void NotificationManager::postNotification(NotificationID id, void* sender, engine::Ref* object) {
    forEachObserver(id, [&](const NotifyObserver& each) { callIfSet(each.onObject, sender, id, object); });
}

void NotificationManager::postNotification(NotificationID id, void* sender, const Value& value) {
    forEachObserver(id, [&](const NotifyObserver& each) { callIfSet(each.onValue, sender, id, value); });
}

void NotificationManager::postNotification(NotificationID id, void* sender, const JsonDocument& document) {
    forEachObserver(id,
                    [&](const NotifyObserver& each) { callIfSet(each.onDocument, sender, id, document); });
}

// The returned reference stays valid when the list grows, as the list holds handles and not the
// observers themselves.
NotifyObserver& NotificationManager::add(const void* target, NotificationID id) {
    return *_observers.emplace_back(new NotifyObserver(target, id));
}

void NotificationManager::removeIf(const std::function<bool(const NotifyObserver&)>& matches) {
    // Released only once the list is whole again: a callback may hold the last handle on another target.
    const auto before = _observers;
    // Flags as well as erases: a posting under way walks its own copy, which erasing from this
    // list doesn't change.
    std::erase_if(_observers, [&](NotifyObserver* observer) {
        observer->removed = matches(*observer);
        return observer->removed;
    });
}

void NotificationManager::forEachObserver(NotificationID id,
                                          const std::function<void(const NotifyObserver&)>& notify) const {
    // An observer that a callback adds is not in this copy and waits for the next posting.
    const auto atStart = _observers;
    for (const NotifyObserver* observer : atStart) {
        // The flag is read just before each call, since an earlier callback in this loop may have
        // unregistered the observer.
        if (observer->id == id && !observer->removed) {
            notify(*observer);
        }
    }
}

}  // namespace quav
