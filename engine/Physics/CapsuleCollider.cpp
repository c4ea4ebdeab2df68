/*
 * Turns a radius, a height and an axis into a Bullet capsule. The setters store absolute values
 * and mark the shape dirty, and the physics world later calls CreateShape with the object's world
 * scale to build it anew.
 */
#include "engine/Physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Core/Console.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {
namespace {

constexpr float kMinimumRadius = 1e-4f;

}  // namespace

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::abs(radius);
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::abs(height);
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < kDirectionX || direction > kDirectionZ) {
        Console::Error("CapsuleCollider '" + name() + "': direction must be 0 (x), 1 (y) or 2 (z), got " +
                       std::to_string(direction));
        return;
    }
    _direction = direction;
    MarkShapeDirty();
}

void CapsuleCollider::Visit(FieldVisitor& visitor) {
    Collider::Visit(visitor);
    visitor("radius", _radius);
    visitor("height", _height);
    visitor("direction", _direction);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    // Visit can load a direction without the range check of SetDirection, so it is clamped before
    // it indexes the scale.
    const int axis = std::clamp(_direction, kDirectionX, kDirectionZ);
    const float along = std::abs(scale[axis]);
    const float across = std::max(std::abs(scale[(axis + 1) % 3]), std::abs(scale[(axis + 2) % 3]));
    // With unit scale, radius 0.5 and height 2 the cap centres lie 2 - 1 = 1 apart; a height of
    // 0.5 gives 0, a sphere. The minimum keeps a zero radius or scale from giving a capsule of no
    // thickness.
    const float radius = std::max(kMinimumRadius, std::abs(_radius) * across);
    // Bullet's capsule height is the distance between the two cap centres.
    const float between = std::max(0.0f, std::abs(_height) * along - 2.0f * radius);
    switch (axis) {
        case kDirectionX:
            return std::make_unique<btCapsuleShapeX>(radius, between);
        case kDirectionZ:
            return std::make_unique<btCapsuleShapeZ>(radius, between);
        default:
            return std::make_unique<btCapsuleShape>(radius, between);
    }
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::CapsuleCollider)
