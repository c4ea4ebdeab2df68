#pragma once

#include <cstdint>
#include <memory>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"

class btCollisionObject;
class btCollisionShape;

namespace Engine {

class FieldVisitor;
class PhysicsWorld;
class Rigidbody;

// Base of the shapes a scene object collides or triggers with (BoxCollider, SphereCollider,
// CapsuleCollider).
//
// A collider takes part in the physics world while it is enabled on an active object. It moves
// with the enabled Rigidbody on its own object or its nearest parent, when there is one; without
// one it is static and follows its transform's pose at every physics step (moving the transform
// moves the collider). The shape is scaled by the transform's lossy scale. The collider's object's
// layer, checked at every step, decides what it meets through the layer collision matrix
// (Physics); the solid colliders of a body use the body's object's layer.
//
// A trigger collider stops nothing: contacts with it are reported to the components of both
// objects as OnTriggerEnter(other) once per contact start and OnTriggerExit(other) when the
// contact ends, after the physics step that found the change. A collider disabled or destroyed
// while in contact leaves without an exit call. Solid contacts are frictionless and do not bounce:
// a body meeting a wall loses its speed into the wall and slides along it.
class Collider : public Component {
public:
    ~Collider() override;
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;

    bool isTrigger() const noexcept { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // The shape's centre in the object's local space (scaled with the object).
    const Vector3& center() const noexcept { return _center; }
    void SetCenter(const Vector3& center);

    // The Rigidbody this collider moves with: the first enabled one on this object or its
    // parents; null for a static collider.
    Rigidbody* attachedRigidbody() const;

    void Visit(FieldVisitor& visitor) override;

protected:
    Collider();

    void OnEnable() final;
    void OnDisable() final;

    // The shape for the given world scale, centred on its own origin (the centre offset is
    // applied by the physics world).
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // Called by subclasses when a dimension changes: the shape is rebuilt before the next step.
    void MarkShapeDirty();

private:
    friend class PhysicsWorld;

    bool _isTrigger = false;
    Vector3 _center;

    // ---- physics world state ----
    PhysicsWorld* _world = nullptr;
    std::unique_ptr<btCollisionShape> _shape;
    // The collider's own collision object, when it is not a solid part of a body's shape
    // (static colliders and triggers).
    std::unique_ptr<btCollisionObject> _object;
    Rigidbody* _body = nullptr;  // the body it is attached to in the world
    int _childIndex = -1;        // index in the body's compound shape (solid colliders of a body)
    int _layer = -1;             // layer its object was filtered with
    bool _inBullet = false;      // _object is in the Bullet world
    bool _placed = false;        // attached to its body or made a standalone object
    bool _shapeDirty = true;
    bool _wasTrigger = false;  // trigger flag the world built it with
    Vector3 _syncedPosition;   // world pose and scale last written to its object
    Quaternion _syncedRotation;
    Vector3 _syncedScale;
    // A static collider: the transform's change stamp when the values above were last checked
    // against it; 0: check again. An equal stamp means the pose and scale are the synced ones.
    std::uint64_t _syncedStamp = 0;
    // For a trigger on a child of its body: the stamps of both transforms it was placed from.
    std::uint64_t _placedStamp = 0;
    std::uint64_t _placedBodyStamp = 0;
    // The body's pose revision a trigger on the body's own object was placed from; 0: not placed
    // since it was attached or its shape was rebuilt.
    std::uint64_t _placedRevision = 0;
};

}  // namespace Engine
