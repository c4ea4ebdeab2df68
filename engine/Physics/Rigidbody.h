#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Physics/ForceMode.h"
#include "engine/Physics/RigidbodyConstraints.h"
#include "engine/Scene/Component.h"

class btCompoundShape;
class btRigidBody;

namespace Engine {

class Collider;
class FieldVisitor;
class PhysicsWorld;

// A body moved by the physics world. The solid colliders on its object and on child objects
// without a Rigidbody of their own make up its shape (child colliders keep the offset they had
// when they were attached); its trigger colliders move with it.
//
// Dynamic bodies are integrated by the physics step: gravity (unless useGravity is off), the
// forces accumulated by AddForce since the last step, drag, and contacts. After each step the
// object's transform gets the body's pose. Kinematic bodies move only where they are told:
// MovePosition/MoveRotation reach their pose in the coming step (pushing dynamic bodies on the
// way), or follow their transform when it is moved.
//
// Poses: setting position/rotation teleports the body at once (the transform follows after the
// next step); moving the transform between steps teleports the body to it at the next step.
// Velocity is read from the body: a set velocity reads back at once (frozen axes as 0); forces
// added in a step change it in the coming physics step.
class Rigidbody final : public Component {
public:
    static constexpr float kDefaultAngularDrag = 0.05f;

    Rigidbody();
    ~Rigidbody() override;
    Rigidbody(const Rigidbody&) = delete;
    Rigidbody& operator=(const Rigidbody&) = delete;

    // Mass in kilograms; a value that is not positive and finite is refused with an error.
    float mass() const noexcept { return _mass; }
    void SetMass(float mass);
    // Linear drag per second: each step scales the velocity by max(0, 1 - drag * dt). Negative
    // values count as 0.
    float drag() const noexcept { return _drag; }
    void SetDrag(float drag);
    // The same for the angular velocity.
    float angularDrag() const noexcept { return _angularDrag; }
    void SetAngularDrag(float angularDrag);
    bool useGravity() const noexcept { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const noexcept { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    RigidbodyConstraints constraints() const noexcept { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    // World units per second.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);

    // Accumulated until the coming physics step, then applied once (see ForceMode).
    // Kinematic bodies ignore forces.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    // The body's world pose.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // Moves the body to the pose in the coming physics step (kinematic bodies sweep to it and
    // report the contacts they meet there; dynamic bodies are placed there).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void Visit(FieldVisitor& visitor) override;

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    void MarkPropertiesDirty();
    Vector3 FreeLinearAxes() const;
    Vector3 FreeAngularAxes() const;

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = kDefaultAngularDrag;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;

    // ---- physics world state ----
    PhysicsWorld* _world = nullptr;
    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<btRigidBody> _body;
    std::vector<Collider*> _solidColliders;    // compound children, in child order
    std::vector<Collider*> _triggerColliders;  // trigger colliders moving with the body
    Vector3 _accumulatedForce;                 // newtons, applied over the coming step
    Vector3 _accumulatedVelocityChange;        // applied at the start of the coming step
    Vector3 _targetPosition;
    Quaternion _targetRotation;
    Vector3 _syncedPosition;  // the transform pose last written after a step
    Quaternion _syncedRotation;
    std::uint64_t _syncedStamp = 0;  // the transform's change stamp read with the pose above
    // Counts the changes of the Bullet pose (teleports, transform moves, targets, Bullet steps),
    // so that work done from an unchanged pose is not done again.
    std::uint64_t _poseRevision = 1;
    std::uint64_t _writtenRevision = 0;  // the pose revision the transform last got
    // The rotation last written to the transform and its change stamp right after: while the
    // stamp stays, the transform holds the local rotation that rotation gives.
    Quaternion _writtenRotation;
    std::uint64_t _writtenStamp = 0;
    // The rotation of the Bullet pose at a pose revision: the trigger placement before a step
    // and the write-back after the one before both need it.
    Quaternion _poseRotation;
    std::uint64_t _poseRotationRevision = 0;
    int _layer = -1;
    bool _inBullet = false;
    bool _propertiesDirty = true;
    bool _compoundDirty = true;
    bool _hasTargetPosition = false;
    bool _hasTargetRotation = false;
    bool _teleported = false;  // pose set on the body since the last step
    float _dampingDt = 0.0f;   // step length the Bullet damping was computed for
};

}  // namespace Engine
