#pragma once

#include <memory>
#include <type_traits>

#include "engine/Core/Object.h"
#include "engine/Core/Ref.h"

namespace Utilities::Engine {

// Engine objects that were destroyed count as none: these helpers turn such an object into
// null so that an ordinary null test sees it as gone.
class ObjectExtesions {
public:
    ObjectExtesions() = delete;

    template <typename T>
    static std::shared_ptr<T> ToActual(const std::shared_ptr<T>& obj) {
        return IsLive(obj) ? obj : nullptr;
    }
    template <typename T>
    static T* ToActual(T* obj) {
        return IsLive(obj) ? obj : nullptr;
    }
    template <typename T>
    static ::Engine::Ref<T> ToActual(const ::Engine::Ref<T>& obj) {
        return obj ? obj : ::Engine::Ref<T>();
    }

    template <typename T>
    static bool IsLive(const std::shared_ptr<T>& obj) {
        return obj != nullptr && !obj->IsDestroyed();
    }
    template <typename T>
    static bool IsLive(T* obj) {
        return obj != nullptr && !obj->IsDestroyed();
    }
    template <typename T>
    static bool IsLive(const ::Engine::Ref<T>& obj) {
        return static_cast<bool>(obj);
    }

    // The object's address when it is live, else null: equal for the same live object,
    // and a destroyed object equals none.
    template <typename Handle>
    static const void* ActualAddress(const Handle& obj) {
        if constexpr (std::is_pointer_v<Handle>) {
            return IsLive(obj) ? static_cast<const void*>(obj) : nullptr;
        } else {
            return IsLive(obj) ? static_cast<const void*>(&*obj) : nullptr;
        }
    }
};

}  // namespace Utilities::Engine
