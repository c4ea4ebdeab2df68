/*
 * Builds a Bullet box from the stored size and a scale; Bullet takes half extents, so each side is
 * scaled, made positive and halved.
 */
#include "engine/Physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {
namespace {

constexpr float kMinimumHalfExtent = 1e-4f;
constexpr float kDefaultMargin = 0.04f;

}  // namespace

void BoxCollider::SetSize(const Vector3& size) {
    // Signs are dropped: -2 is stored as 2.
    _size = Vector3(std::abs(size.x), std::abs(size.y), std::abs(size.z));
    MarkShapeDirty();
}

void BoxCollider::Visit(FieldVisitor& visitor) {
    Collider::Visit(visitor);
    visitor("size", _size);
}

// Takes absolute values again because a scale may be negative: size 2 at scale -3 gives a half
// extent of 3. The floor keeps a flat box from having zero thickness.
std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    const btVector3 half(std::max(kMinimumHalfExtent, std::abs(_size.x * scale.x) * 0.5f),
                         std::max(kMinimumHalfExtent, std::abs(_size.y * scale.y) * 0.5f),
                         std::max(kMinimumHalfExtent, std::abs(_size.z * scale.z) * 0.5f));
    auto shape = std::make_unique<btBoxShape>(half);
    // The margin lies inside the box's extents; thin boxes get a thinner one.
    const float thinnest = static_cast<float>(std::min({half.x(), half.y(), half.z()}));
    // A thinnest half extent of 0.1 gives a margin of 0.02; from 0.2 up the default 0.04 applies.
    shape->setMargin(std::min(kDefaultMargin, 0.2f * thinnest));
    return shape;
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::BoxCollider)
