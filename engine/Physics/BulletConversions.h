#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

// Conversions between the engine's math types and Bullet's. Both use the same component order
// and the same quaternion algebra, so values map one to one. Engine-internal.
namespace Engine::PhysicsConversions {

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}

// Tags in btCollisionObject::getUserIndex telling what the user pointer is.
inline constexpr int kColliderTag = 1;
inline constexpr int kBodyTag = 2;

}  // namespace Engine::PhysicsConversions
