#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/Core/Object.h"

namespace Engine {

// A weak handle to an engine object: tests false once the object is destroyed
// (even while shared pointers elsewhere still keep its memory) or freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& object) : _object(object), _raw(object.get()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const std::shared_ptr<U>& object) : _object(std::shared_ptr<T>(object)), _raw(object.get()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Lock()) {}
    // From a raw pointer to an object owned by a shared_ptr.
    explicit Ref(T* object) {
        if (object != nullptr) {
            auto owner = object->weak_from_this().lock();
            if (owner) {
                _object = std::shared_ptr<T>(owner, object);
                _raw = object;
            }
        }
    }

    // The object, or null when destroyed or freed.
    T* Get() const { return _object.expired() || _raw->IsDestroyed() ? nullptr : _raw; }
    std::shared_ptr<T> Lock() const {
        auto locked = _object.lock();
        if (!locked || locked->IsDestroyed()) {
            return nullptr;
        }
        return locked;
    }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // Destroyed objects compare equal to null, like the engine's objects do.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

    template <class U>
    Ref<U> Cast() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(Lock()));
    }

private:
    std::weak_ptr<T> _object;
    // The object while _object has not expired (engine objects live on the main thread, so
    // the check and the use cannot be split by a release).
    T* _raw = nullptr;
};

template <class T>
Ref<T> MakeRef(T* object) {
    return Ref<T>(object);
}

}  // namespace Engine
