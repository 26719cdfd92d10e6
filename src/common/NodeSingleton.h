#pragma once

#include "engine/base/Ref.h"

namespace quav {

/// Like Singleton, for a node: holds one reference on its one instance.
template <class T>
class NodeSingleton {
public:
    static T* getInstance() {
        if (!instance()) {
            instance() = new T();
            instance()->init();
        }
        return instance();
    }

    static T* existingInstance() { return instance(); }

    static void destroyInstance() {
        if (const engine::Handle<T> last = std::exchange(instance(), nullptr)) {
            last->removeFromParent();
        }
    }

private:
    static engine::Handle<T>& instance() {
        // Never destroyed: the instance goes with the teardown, not with the process.
        static auto* handle = new engine::Handle<T>;
        return *handle;
    }
};

}  // namespace quav
