/*
 * Gives a collider its Bullet sphere: SetRadius only flags the shape as dirty, and CreateShape
 * computes the scaled radius.
 */
#include "engine/Physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {
namespace {

constexpr float kMinimumRadius = 1e-4f;

}  // namespace

void SphereCollider::SetRadius(float radius) {
    _radius = std::abs(radius);
    MarkShapeDirty();
}

void SphereCollider::Visit(FieldVisitor& visitor) {
    Collider::Visit(visitor);
    visitor("radius", _radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    // Visit hands out the field without SetRadius, so the sign is dropped again here. Radius 0.5
    // at scale (1, -3, 2) gives 1.5; a zero scale gives kMinimumRadius.
    return std::make_unique<btSphereShape>(std::max(kMinimumRadius, std::abs(_radius) * largest));
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::SphereCollider)
