#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Physics/RaycastHit.h"
#include "engine/Scene/LayerMask.h"

struct btDbvtBroadphase;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;

namespace Engine {

class Collider;
class EngineLoop;
class Object;
class Rigidbody;

// The Bullet world behind the engine world's colliders and bodies. Engine-internal: game code
// uses Rigidbody, the colliders and Physics.
//
// Created on first use and bound to the EngineLoop alive then: each fixed step of the loop runs
// Step() once (after the FixedUpdates and fixed-phase tasks) and DispatchTriggers() after it.
// The world is dropped when the loop resets the engine world (the task scheduler's Clear, which
// a new or ending loop runs), settings included; the next use makes a fresh one.
//
// One Step: bring Bullet up to date (attachments, shapes, layers, static poses, teleports,
// kinematic targets, accumulated forces), run exactly one Bullet step of the fixed step, copy the
// bodies' poses to their transforms, and work out which trigger contacts began and ended. Once
// the bodies exist a step allocates nothing of its own (Bullet's pair cache grows as new pairs
// appear).
class PhysicsWorld {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    explicit PhysicsWorld(Passkey);

    // The world of the engine world, made on first use.
    static PhysicsWorld& Instance();
    // The world when one exists, else null.
    static PhysicsWorld* Existing();

    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- settings ----
    const Vector3& gravity() const noexcept { return _gravity; }
    void SetGravity(const Vector3& gravity);
    // Layers must be in 0..31 (checked by Physics).
    bool LayersCollide(int layerA, int layerB) const;
    void SetLayersCollide(int layerA, int layerB, bool collides);
    LayerMask LayerCollisionMask(int layer) const;
    void SetLayerMasks(const std::array<std::uint32_t, LayerMask::kLayerCount>& masks);

    // ---- stepping (run by the loop's hooks; public for benchmarks) ----
    void Step(float deltaTime);
    void DispatchTriggers();
    // Bullet steps run so far.
    std::int64_t stepCount() const noexcept { return _stepCount; }
    // Trigger contacts in touch after the last step.
    std::size_t triggerContactCount() const noexcept { return _previousPairs.size(); }

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                 bool hitTriggers, RaycastHit* hit);

    // ---- registration (Collider / Rigidbody) ----
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // A body's mass, kinematic flag or constraints changed.
    void MarkAttachmentsDirty() { _attachmentsDirty = true; }

private:
    struct Pair {
        std::int64_t idA = 0;  // idA < idB
        std::int64_t idB = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        friend bool operator<(const Pair& l, const Pair& r) {
            return l.idA != r.idA ? l.idA < r.idA : l.idB < r.idB;
        }
        friend bool operator==(const Pair& l, const Pair& r) { return l.idA == r.idA && l.idB == r.idB; }
    };
    struct TriggerEvent {
        std::weak_ptr<Object> a;
        std::weak_ptr<Object> b;
        bool enter = true;
    };
    struct Binding;

    struct Filter;
    static void OnWorldReset();
    static const Rigidbody* OwnerOf(const void* collisionObject);

    // Bringing Bullet up to date with the components.
    void SyncStructure();
    void ResolveAttachments();
    void Attach(Collider& collider, Rigidbody* body);
    void Detach(Collider& collider);
    void RebuildCompound(Rigidbody& body);
    void ApplyBodyProperties(Rigidbody& body, float deltaTime);
    void SyncCollider(Collider& collider);
    void RebuildColliderShape(Collider& collider, const Vector3& scale);
    void SyncBodyFromTransform(Rigidbody& body);
    void ApplyBodyInputs(Rigidbody& body, float deltaTime);
    void SyncTriggerToBody(Collider& collider);
    void WriteBackPose(Rigidbody& body);
    // The rotation of the body's Bullet pose, converted from its matrix once per pose revision.
    static const Quaternion& PoseRotation(Rigidbody& body);
    void AddToBullet(Collider& collider);
    void RemoveFromBullet(Collider& collider);
    void AddToBullet(Rigidbody& body);
    void RemoveFromBullet(Rigidbody& body);
    Rigidbody* FindBody(const Collider& collider) const;
    int GroupOf(int layer) const;
    int MaskOf(int layer) const;

    // Trigger contacts.
    void CollectTriggerPairs();
    Collider* ColliderOf(const btCollisionObject* object, int childIndex) const;
    void ForgetPairs(const Collider& collider);

    // Bullet, in construction order (destroyed in reverse).
    std::unique_ptr<btCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<btOverlapFilterCallback> _filter;

    EngineLoop* _loop = nullptr;
    std::uint64_t _fixedStepHook = 0;
    std::uint64_t _triggerHook = 0;

    Vector3 _gravity{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, LayerMask::kLayerCount> _layerMasks{};

    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    std::vector<Pair> _currentPairs;
    std::vector<Pair> _previousPairs;
    std::vector<TriggerEvent> _events;
    std::int64_t _stepCount = 0;
    bool _attachmentsDirty = false;
    bool _filtersDirty = false;
};

}  // namespace Engine
