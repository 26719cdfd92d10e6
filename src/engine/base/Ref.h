#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of everything that is reference counted. Only Handle touches the count; engine thread only.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    /// More than one handle holds it.
    bool isShared() const { return _references > 1; }

private:
    template <class T>
    friend class Handle;

    void addReference() { ++_references; }
    void dropReference();

    int _references = 0;
};

/// Shared ownership of a Ref. Converts to and from a plain pointer, which owns nothing.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _counted(object) { hold(); }
    Handle(const Handle& other) : _object(other._object), _counted(other._counted) { hold(); }
    Handle(Handle&& other) noexcept { swap(other); }
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(other.get()) {}

    ~Handle() {
        if (_counted) {
            _counted->dropReference();
        }
    }

    Handle& operator=(Handle other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }

private:
    void hold() {
        if (_counted) {
            _counted->addReference();
        }
    }

    void swap(Handle& other) noexcept {
        std::swap(_object, other._object);
        std::swap(_counted, other._counted);
    }

    T* _object = nullptr;
    /// The same object, so that a class may hold a handle to a type it has only declared.
    Ref* _counted = nullptr;
};

/// Holds a reference on the object until the current frame ends.
void keepUntilFrameEnd(Ref* object);

/// Drops those references. The engine calls this after each frame.
void releaseFrameObjects();

/// Makes an object that lives to the end of the frame, and after that while a Handle or a parent holds it.
/// If the class has a public `bool init()`, it is run, and its failure gives null.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    keepUntilFrameEnd(object);
    if constexpr (requires { object->init(); }) {
        if (!object->init()) {
            return nullptr;
        }
    }
    return object;
}

}  // namespace engine
