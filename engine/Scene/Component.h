#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Core/Object.h"

namespace Engine {

class FieldVisitor;
class SceneObject;
class Transform;
class Collider;
class SceneWorld;

// Base of everything attached to a SceneObject. The object owns its components
// through std::shared_ptr; other code keeps Ref<T>.
//
// Lifecycle, driven by the object's activation and by the frame loop:
//   Awake      once, the first time the object is active in the hierarchy (even when
//              the component itself is disabled);
//   OnEnable   each time the component becomes enabled on an active object;
//   Start      once, before the component's first FixedUpdate/Update, at the start of
//              the frame after it was first enabled;
//   FixedUpdate / Update / LateUpdate   every fixed step / frame while active and enabled;
//   OnDisable  each time it stops being enabled on an active object (also before destroy);
//   OnDestroy  once, when it is destroyed (only if Awake ran).
// A hook that throws is logged through the console and the caller goes on.
// Within each pass components run by ExecutionOrder() (lower first), ties in creation order.
class Component : public Object {
public:
    Component();
    ~Component() override;

    // The object this component is attached to. Throws InvalidOperationException when
    // the component was never attached or its object is gone.
    SceneObject& sceneObject() const {
        if (_owner.expired()) [[unlikely]] {
            ThrowNotAttached();
        }
        return *_ownerObject;
    }
    Transform& transform() const {
        if (_owner.expired()) [[unlikely]] {
            ThrowNotAttached();
        }
        return *_ownerTransform;
    }
    // False for a component not (or no longer) attached to a live object.
    bool isAttached() const;

    bool enabled() const noexcept { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Lists the authored fields (load, clone, print). Default: none.
    virtual void Visit(FieldVisitor& visitor);
    // Lower runs first within each hook pass; ties in creation order. Must be constant
    // for an instance: it is read once, when the component is added.
    virtual int ExecutionOrder() const { return 0; }
    // Tells the component that its authored values were set again from outside (edited,
    // reloaded): it runs OnValidate.
    void ValuesValidated() { OnValidate(); }

    // Convenience forwards to the owning object (defined in SceneObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame passes. The base versions record that the component does not take part in
    // that pass, so the pass skips it from then on: an override never calls them.
    virtual void FixedUpdate() { _unusedPasses |= kFixedUpdatePass; }
    virtual void Update() { _unusedPasses |= kUpdatePass; }
    virtual void LateUpdate() { _unusedPasses |= kLateUpdatePass; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) { static_cast<void>(other); }
    virtual void OnTriggerExit(Collider& other) { static_cast<void>(other); }
    virtual void OnApplicationPause(bool paused) { static_cast<void>(paused); }
    virtual void OnApplicationFocus(bool focused) { static_cast<void>(focused); }
    virtual void OnApplicationQuit() {}
    virtual void OnValidate() {}

private:
    friend class SceneObject;
    friend class SceneWorld;

    // Brings Awake/OnEnable/OnDisable in line with the current enabled and active state.
    void RefreshLifecycle();
    void AttachTo(const std::shared_ptr<SceneObject>& owner, Transform* ownerTransform) {
        _owner = owner;
        _ownerObject = owner.get();
        _ownerTransform = ownerTransform;
    }
    [[noreturn]] void ThrowNotAttached() const;

    static constexpr std::uint8_t kFixedUpdatePass = 1;
    static constexpr std::uint8_t kUpdatePass = 2;
    static constexpr std::uint8_t kLateUpdatePass = 4;
    static constexpr std::uint8_t kAllPasses = kFixedUpdatePass | kUpdatePass | kLateUpdatePass;

    std::weak_ptr<SceneObject> _owner;
    SceneObject* _ownerObject = nullptr;   // valid while _owner has not expired
    Transform* _ownerTransform = nullptr;  // the owner's transform, as long
    std::uint64_t _sequence = 0;           // creation order, for ties in ExecutionOrder
    int _executionOrder = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;  // OnEnable delivered without a matching OnDisable
    bool _started = false;
    bool _startQueued = false;
    bool _destroyPending = false;    // Destroy() was called; runs no more hooks
    bool _registered = false;        // takes part in the frame passes
    std::uint8_t _unusedPasses = 0;  // passes whose hook is the base version
};

}  // namespace Engine
