#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/Core/Object.h"
#include "engine/Core/TypeName.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {

// The asset type a typed load asks for, as a run-time value: its identity and names, and
// how to take an asset of that type from a loaded object. A component type is served from
// a prefab's template (its first component of that type); every other type must be the
// loaded object's own type or a base of it.
struct RequestedAssetType {
    using Selector = std::function<std::shared_ptr<Object>(const std::shared_ptr<Object>&)>;

    std::type_index index = typeid(Object);
    // "Engine.SceneObject", "SceneObject".
    std::string fullName;
    std::string shortName;
    bool isComponent = false;
    // True when the object is a T.
    std::function<bool(const Object&)> isInstance;
    // The asset of this type taken from the loaded object, or null when it has none.
    Selector select;

    template <class T>
    static RequestedAssetType Of() {
        static_assert(std::is_base_of_v<Object, T>, "RequestedAssetType: T must be an engine object type");
        RequestedAssetType type;
        type.index = typeid(T);
        type.fullName = TypeName<T>();
        type.shortName = ShortTypeName<T>();
        type.isComponent = std::is_base_of_v<Component, T>;
        type.isInstance = [](const Object& object) {
            if constexpr (std::is_same_v<T, Object>) {
                (void)object;
                return true;
            } else {
                return dynamic_cast<const T*>(&object) != nullptr;
            }
        };
        type.select = [](const std::shared_ptr<Object>& object) -> std::shared_ptr<Object> {
            if (!object) {
                return nullptr;
            }
            if (std::dynamic_pointer_cast<T>(object)) {
                return object;
            }
            if constexpr (std::is_base_of_v<Component, T>) {
                if (auto prefab = std::dynamic_pointer_cast<SceneObject>(object)) {
                    if (T* component = prefab->GetComponent<T>()) {
                        return component->shared_from_this();
                    }
                }
            }
            return nullptr;
        };
        return type;
    }
};

}  // namespace Engine
