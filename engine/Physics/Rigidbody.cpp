/*
 * Keeps a dynamics body's settings and pending inputs beside the Bullet body that holds its
 * velocity and, while it is in a world, its pose. Property setters store a value and raise a dirty
 * flag, and forces and move targets pile up in fields; the physics world picks these up when it
 * steps. Velocity and teleports go to the Bullet body at once, so they can be read back before the
 * next step. Outside a world the pose comes from the transform instead, so each pose accessor
 * first checks whether a world is set.
 */
#include "engine/Physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <sstream>

#include "engine/Core/Console.h"
#include "engine/Physics/BulletConversions.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

using PhysicsConversions::FromBullet;
using PhysicsConversions::ToBullet;

Rigidbody::Rigidbody() {
    _compound = std::make_unique<btCompoundShape>();
    // The body keeps a raw pointer to the compound, so the compound is made first and must outlive
    // it. The null motion state means Bullet pushes no poses out; they have to be read from the
    // body.
    btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, _compound.get(), btVector3(1, 1, 1));
    info.m_friction = 0;
    info.m_restitution = 0;
    _body = std::make_unique<btRigidBody>(info);
    // Lets code that gets only a Bullet object find the component again; the tag on the next line
    // marks the object as a body.
    _body->setUserPointer(this);
    _body->setUserIndex(PhysicsConversions::kBodyTag);
    // The body never falls asleep, so a new velocity or force takes effect without a wake-up call.
    _body->setActivationState(DISABLE_DEACTIVATION);
}

Rigidbody::~Rigidbody() {
    // The world lists bodies by raw pointer, so one still registered must leave before its memory
    // goes.
    if (_world != nullptr) {
        _world->Remove(*this);
    }
}

void Rigidbody::MarkPropertiesDirty() {
    _propertiesDirty = true;
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too. A
    // refused value leaves the old mass in place.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        std::ostringstream message;
        message << "Rigidbody '" << name() << "': mass must be positive and finite, got " << mass << "; kept "
                << _mass;
        Console::Error(message.str());
        return;
    }
    _mass = mass;
    MarkPropertiesDirty();
}

void Rigidbody::SetDrag(float drag) {
    // NaN and infinities become 0, and so do negative values: -2 is stored as 0.
    _drag = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
    MarkPropertiesDirty();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    _angularDrag = std::isfinite(angularDrag) ? std::max(0.0f, angularDrag) : 0.0f;
    MarkPropertiesDirty();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    MarkPropertiesDirty();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) {
        return;
    }
    _isKinematic = isKinematic;
    MarkPropertiesDirty();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    // Bits outside FreezeAll are dropped. The new value must be stored before the velocities are
    // set again below, because those setters read it to choose which axes to zero.
    _constraints = constraints & RigidbodyConstraints::FreezeAll;
    MarkPropertiesDirty();
    // Frozen axes stop at once.
    SetVelocity(velocity());
    SetAngularVelocity(angularVelocity());
}

Vector3 Rigidbody::FreeLinearAxes() const {
    return {HasConstraint(_constraints, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            HasConstraint(_constraints, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            HasConstraint(_constraints, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}

Vector3 Rigidbody::FreeAngularAxes() const {
    return {HasConstraint(_constraints, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
            HasConstraint(_constraints, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
            HasConstraint(_constraints, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

Vector3 Rigidbody::velocity() const {
    return FromBullet(_body->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    // Frozen axes are multiplied by 0: with FreezePositionY set, (3, 4, 5) is stored as (3, 0, 5).
    _body->setLinearVelocity(ToBullet(Vector3::Scale(velocity, FreeLinearAxes())));
}

Vector3 Rigidbody::angularVelocity() const {
    return FromBullet(_body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    _body->setAngularVelocity(ToBullet(Vector3::Scale(angularVelocity, FreeAngularAxes())));
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            _accumulatedForce += force;
            break;
        case ForceMode::Acceleration:
            // Uses the mass at the time of the call; a later SetMass does not rescale what is
            // already summed.
            _accumulatedForce += force * _mass;
            break;
        case ForceMode::Impulse:
            // Impulses are kept as velocity: an impulse of 10 on a mass of 2 adds 5. They stay
            // apart from forces, which still have to be multiplied by the step time.
            _accumulatedVelocityChange += force / _mass;
            break;
        case ForceMode::VelocityChange:
            _accumulatedVelocityChange += force;
            break;
    }
}

Vector3 Rigidbody::position() const {
    if (_world == nullptr && isAttached()) {
        return transform().position();
    }
    return FromBullet(_body->getWorldTransform().getOrigin());
}

void Rigidbody::SetPosition(const Vector3& position) {
    if (_world == nullptr) {
        if (isAttached()) {
            transform().SetPosition(position);
        }
        // With neither a world nor an owner there is nowhere to keep the pose, so the call has no
        // effect.
        return;
    }
    btTransform pose = _body->getWorldTransform();
    pose.setOrigin(ToBullet(position));
    _body->setWorldTransform(pose);
    // Bullet keeps a second pose for interpolation; moving both stops it from blending across the
    // jump.
    _body->setInterpolationWorldTransform(pose);
    _teleported = true;
    // The world caches the converted rotation per pose revision, so each direct pose write must
    // bump it.
    ++_poseRevision;
}

Quaternion Rigidbody::rotation() const {
    if (_world == nullptr && isAttached()) {
        return transform().rotation();
    }
    return FromBullet(_body->getWorldTransform().getRotation());
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    if (_world == nullptr) {
        if (isAttached()) {
            transform().SetRotation(rotation);
        }
        return;
    }
    btTransform pose = _body->getWorldTransform();
    pose.setRotation(ToBullet(rotation.normalized()));
    _body->setWorldTransform(pose);
    _body->setInterpolationWorldTransform(pose);
    _teleported = true;
    ++_poseRevision;
}

void Rigidbody::MovePosition(const Vector3& position) {
    // Only the latest target is kept, so a second call before the step replaces the first. The
    // flag is needed because any position, zero included, is a valid target.
    _targetPosition = position;
    _hasTargetPosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    _targetRotation = rotation.normalized();
    _hasTargetRotation = true;
}

void Rigidbody::Visit(FieldVisitor& visitor) {
    visitor("mass", _mass);
    visitor("drag", _drag);
    visitor("angularDrag", _angularDrag);
    visitor("useGravity", _useGravity);
    visitor("isKinematic", _isKinematic);
    visitor("constraints", _constraints);
    // The visitor can write the fields directly, past the setters, so their checks are repeated
    // here. By now the earlier mass may be overwritten, hence the fallback to 1.
    if (!(_mass > 0.0f) || !std::isfinite(_mass)) {
        std::ostringstream message;
        message << "Rigidbody '" << name() << "': field 'mass' must be positive and finite, got " << _mass
                << "; using 1";
        Console::Error(message.str());
        _mass = 1.0f;
    }
    _drag = std::isfinite(_drag) ? std::max(0.0f, _drag) : 0.0f;
    _angularDrag = std::isfinite(_angularDrag) ? std::max(0.0f, _angularDrag) : 0.0f;
    _constraints = _constraints & RigidbodyConstraints::FreezeAll;
    MarkPropertiesDirty();
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Rigidbody::OnDisable() {
    // Uses the stored pointer rather than Instance(), which would create a world just to leave it.
    if (_world != nullptr) {
        _world->Remove(*this);
    }
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::Rigidbody)
