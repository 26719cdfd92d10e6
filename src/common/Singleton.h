#pragma once

#include <utility>

namespace quav {

/// Gives a class its one instance, made on first use. The class befriends this base if its constructor
/// is private. The instance is destroyed by the teardown alone, never by the end of the process.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance() {
        if (!_instance) {
            _instance = new T();
        }
        return _instance;
    }

    /// Null when there is none; for destructors, which must not bring one back after the teardown.
    static T* existingInstance() { return _instance; }

    static void destroyInstance() { delete std::exchange(_instance, nullptr); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* _instance = nullptr;
};

}  // namespace quav
