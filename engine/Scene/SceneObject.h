#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Scene/Component.h"

namespace Engine {

class Scene;
class Transform;
class Collider;
class SceneWorld;

// The engine's game object: a name, a layer (0..31), a tag, an active flag, a
// Transform (always its first component) and ordered components.
//
// Ownership: the scene graph owns objects through std::shared_ptr (a scene owns its
// root objects, a Transform owns its children). Create() and Instantiate() hand back a
// shared_ptr for convenience; code that keeps an object beyond the current call should
// keep a Ref<SceneObject>, which tests false once the object is destroyed.
// Components are returned as raw pointers owned by their object: keep Ref<T> across frames.
class SceneObject final : public Object {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    static constexpr const char* kDefaultName = "New Game Object";

    // Creates an active object with a Transform, as a child of `parent` when given, else
    // as a root object of the active scene (a scene "Untitled" is made when none is loaded;
    // while a scene is being built, objects go to that scene).
    static std::shared_ptr<SceneObject> Create(std::string name = kDefaultName, Transform* parent = nullptr);

    SceneObject(Passkey, std::string name);
    ~SceneObject() override;

    // Renames the object; its components carry the object's name.
    void SetName(std::string name);

    int layer() const noexcept { return _layer; }
    // Throws ArgumentException outside 0..31.
    void SetLayer(int layer);
    const std::string& tag() const noexcept { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }

    bool activeSelf() const noexcept { return _activeSelf; }
    // Active itself and every parent active, in a loaded scene.
    bool activeInHierarchy() const;
    // Runs OnEnable/OnDisable (and first-time Awake) over the subtree whose
    // activeInHierarchy changes.
    void SetActive(bool active);

    Transform& transform() const { return *_transform; }
    // The scene this object belongs to (its root's scene); null once destroyed.
    Scene* scene() const;

    // True between Destroy() and the actual destruction at the end of the frame.
    bool isDestroyPending() const noexcept { return _destroyPending; }

    // Adds a component built from the arguments. When the object is active, Awake and
    // (if enabled) OnEnable run before this returns; Start runs at the start of the next frame.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent: T must derive from Engine::Component");
        static_assert(!std::is_same_v<T, Transform>, "AddComponent: every object already has a Transform");
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    // Adds a component made elsewhere (a factory by type name). Throws ArgumentException for
    // null, a Transform, or a component already attached somewhere.
    Component* AddComponent(std::shared_ptr<Component> component);

    // First component of type T (including the Transform), or null. Answers are remembered
    // per type until the component list changes: the UI walks ask the same few types of
    // every object every frame, and a dynamic_cast over each component is costly.
    template <class T>
    T* GetComponent() const {
        const void* key = &kLookupKey<T>;
        for (const Lookup& lookup : _lookups) {
            if (lookup.key == key) {
                return static_cast<T*>(lookup.found);
            }
        }
        T* found = nullptr;
        for (const auto& component : _components) {
            if ((found = dynamic_cast<T*>(component.get())) != nullptr) {
                break;
            }
        }
        _lookups.push_back(Lookup{key, found});
        return found;
    }
    template <class T>
    bool TryGetComponent(T*& component) const {
        component = GetComponent<T>();
        return component != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        if (GetComponent<T>() == nullptr) {
            return found;
        }
        for (const auto& component : _components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }
    // This object, then its descendants depth first in child order. Inactive objects are
    // skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const SceneObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&](const SceneObject& object) {
            for (auto* typed : object.GetComponents<T>()) {
                found.push_back(typed);
            }
            return true;
        });
        return found;
    }
    // This object, then its parents upwards. Inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* object = this; object != nullptr; object = object->parentObject()) {
            if (includeInactive || object->activeInHierarchy()) {
                if (auto* typed = object->GetComponent<T>()) {
                    return typed;
                }
            }
        }
        return nullptr;
    }

    // Every component in order; the Transform comes first.
    const std::vector<std::shared_ptr<Component>>& components() const noexcept { return _components; }

    // The first active object of that name in the loaded scenes, or null.
    static SceneObject* Find(const std::string& name);

    // Trigger contacts, sent by the physics step to every awoken component of an active
    // object (disabled components included, so they may enable themselves in response).
    void SendTriggerEnter(Collider& other);
    void SendTriggerExit(Collider& other);

    // The parent's object, or null for a root.
    SceneObject* parentObject() const;
    std::shared_ptr<SceneObject> SharedFromThis() {
        return std::static_pointer_cast<SceneObject>(shared_from_this());
    }

private:
    friend class Transform;
    friend class SceneWorld;
    friend class Component;

    void AttachComponent(std::shared_ptr<Component> component);
    // Every change of _components goes through these two, so the remembered lookups stay true.
    void AppendComponent(std::shared_ptr<Component> component);
    void RemoveComponent(const Component& component);
    // Calls visit(object) over the subtree in pre-order while it returns true.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const;
    bool VisitSubtreeErased(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const;

    // One distinct address per component type asked for: the key of the remembered lookups.
    template <class T>
    static constexpr char kLookupKey = 0;
    struct Lookup {
        const void* key;
        void* found;  // the T* answer, or null when the object has none
    };

    mutable std::vector<Lookup> _lookups;  // declared first: outlives the components' teardown
    std::vector<std::shared_ptr<Component>> _components;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;  // set on root objects; children ask their root
    int _layer = 0;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _suspended = false;  // activation held back while the object is being built (clones)
    bool _destroyPending = false;
    bool _destroying = false;
};

template <class F>
bool SceneObject::VisitSubtree(bool includeInactive, F&& visit) const {
    return VisitSubtreeErased(includeInactive,
                              std::function<bool(const SceneObject&)>(std::forward<F>(visit)));
}

template <class T>
T* Component::GetComponent() const {
    return sceneObject().template GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return sceneObject().template GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return sceneObject().template GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return sceneObject().template GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine
