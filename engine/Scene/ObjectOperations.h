#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"

namespace Engine {

// Deep clone of an object tree, named "<name>(Clone)". Components are recreated and their
// authored fields (Visit) copied, with references into the original tree pointing into the
// clone. The clone becomes a child of `parent` (keeping its world pose when
// worldPositionStays, else its local pose) or a root of the active scene. Awake/OnEnable of
// the clone run after the whole tree is copied. Throws ArgumentException for null.
std::shared_ptr<SceneObject> Instantiate(const SceneObject& original, Transform* parent = nullptr,
                                         bool worldPositionStays = false);
// Clone placed at a world position and rotation.
std::shared_ptr<SceneObject> Instantiate(const SceneObject& original, const Vector3& position,
                                         const Quaternion& rotation, Transform* parent = nullptr);
// Clones the component's object; returns the clone's counterpart of `original` (null when
// that component could not be recreated).
Component* InstantiateComponent(const Component& original, Transform* parent = nullptr,
                                bool worldPositionStays = false);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    return dynamic_cast<T*>(InstantiateComponent(original, parent, worldPositionStays));
}

// Destroys an object (with its subtree) or a component at the end of the current frame.
// Until then it stays in place but runs no more hooks; Ref tests false after the actual
// destruction. Null and already destroyed objects are ignored. A Transform cannot be
// destroyed on its own (logged as an error).
void Destroy(Object* object);
inline void Destroy(const std::shared_ptr<Object>& object) {
    Destroy(object.get());
}
template <class T>
void Destroy(const Ref<T>& object) {
    Destroy(static_cast<Object*>(object.Get()));
}
// Destroys at once: OnDisable (when enabled) and OnDestroy (when awoken) for every
// component of the subtree, parents before children, then detaches and marks destroyed.
void DestroyImmediate(Object* object);
inline void DestroyImmediate(const std::shared_ptr<Object>& object) {
    DestroyImmediate(object.get());
}
template <class T>
void DestroyImmediate(const Ref<T>& object) {
    DestroyImmediate(static_cast<Object*>(object.Get()));
}

// Every object of the loaded scenes (DontDestroyOnLoad included), depth first in scene order.
std::vector<SceneObject*> AllSceneObjects(bool includeInactive);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (SceneObject* object : AllSceneObjects(includeInactive)) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (SceneObject* object : AllSceneObjects(includeInactive)) {
        for (T* component : object->GetComponents<T>()) {
            found.push_back(component);
        }
    }
    return found;
}

}  // namespace Engine
