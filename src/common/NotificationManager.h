#pragma once

#include <functional>
#include <vector>

#include "common/JsonFwd.h"
#include "common/NotificationID.h"
#include "common/Singleton.h"
#include "common/Value.h"
#include "engine/base/Ref.h"

namespace quav {

class NotifyObserver;

/// The bus for the screens' own events. A posting reaches, before it returns and in order of
/// registration, the observers that were there when it began and whose callback fits its payload.
/// A target only identifies its registrations: it must unregister before it dies.
class NotificationManager : public Singleton<NotificationManager> {
public:
    using ObjectCallback = std::function<void(void* sender, NotificationID, engine::Ref*)>;
    using DocumentCallback = std::function<void(void* sender, NotificationID, const JsonDocument&)>;
    using ValueCallback = std::function<void(void* sender, NotificationID, const Value&)>;

    void registerNotification(const void* target, NotificationID id, ObjectCallback callback);
    void registerNotificationWithJsonData(const void* target, NotificationID id, DocumentCallback callback);
    void registerNotificationWithData(const void* target, NotificationID id, ValueCallback callback);
    void unregisterNotification(const void* target);
    void unregisterNotification(const void* target, NotificationID id);
    std::size_t registrationCount() const { return _observers.size(); }

    /// Reaches object and document callbacks, with a null payload.
    void postNotification(NotificationID id);
    void postNotification(NotificationID id, engine::Ref* object) { postNotification(id, nullptr, object); }
    void postNotification(NotificationID id, const Value& value) { postNotification(id, nullptr, value); }
    void postNotification(NotificationID id, const JsonDocument& document) {
        postNotification(id, nullptr, document);
    }
    void postNotification(NotificationID id, void* sender, engine::Ref* object);
    void postNotification(NotificationID id, void* sender, const Value& value);
    void postNotification(NotificationID id, void* sender, const JsonDocument& document);

private:
    friend Singleton;
    NotificationManager() = default;
    ~NotificationManager() = default;

    NotifyObserver& add(const void* target, NotificationID id);
    void removeIf(const std::function<bool(const NotifyObserver&)>& matches);
    void forEachObserver(NotificationID id, const std::function<void(const NotifyObserver&)>& notify) const;

    std::vector<engine::Handle<NotifyObserver>> _observers;
};

}  // namespace quav
