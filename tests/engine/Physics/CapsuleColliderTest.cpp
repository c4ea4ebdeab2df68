/*
 * Measures a capsule's real extent by casting rays at it, then checks that an invalid direction is
 * refused. Each shape case puts a capsule at the origin and reads its surface once along its
 * direction and once across it. The capsule is destroyed before the next case, since a leftover
 * one could stop the next case's rays.
 */
#include "engine/Physics/CapsuleCollider.h"

#include <gtest/gtest.h>

#include "engine/Physics/Physics.h"
#include "engine/Scene/ObjectOperations.h"
#include "tests/engine/Physics/PhysicsFixture.h"

namespace Testing {
namespace {

using Engine::CapsuleCollider;
using Engine::Physics;
using Engine::RaycastHit;
using Engine::Vector3;

using CapsuleColliderTest = PhysicsFixture;

// Where a ray from 10 units out along -axis meets the capsule's surface.
float SurfaceAlong(const Vector3& axis) {
    RaycastHit hit;
    if (!Physics::Raycast(axis * -10.0f, axis, hit)) {
        // A miss reads as 0, which matches no expected extent, so the caller's check fails.
        return 0.0f;
    }
    // The ray hits the -axis side, so the sign is flipped: a hit at y = -1.5 gives 1.5.
    return -Vector3::Dot(hit.point, axis);
}

TEST_F(CapsuleColliderTest, HeightIsTheWholeLengthAlongItsDirectionScaledByTheObject) {
    struct Case {
        int direction;
        Vector3 scale;
        float halfLength;  // along the direction
        float radius;      // across it
    };
    const Case cases[] = {
        {CapsuleCollider::kDirectionY, {1, 1, 1}, 1.5f, 0.5f},
        {CapsuleCollider::kDirectionZ, {1, 1, 1}, 1.5f, 0.5f},
        {CapsuleCollider::kDirectionX, {2, 1, 1}, 3.0f, 0.5f},
        {CapsuleCollider::kDirectionY, {1, 1, 3}, 1.5f, 1.5f},  // the diameter outgrows the height
    };
    // Ordered so that a direction value indexes its own axis.
    const Vector3 axes[] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        auto object = Engine::SceneObject::Create("Capsule");
        object->transform().SetLocalScale(c.scale);
        auto* capsule = object->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(3.0f);
        capsule->SetDirection(c.direction);
        const Vector3& along = axes[c.direction];
        // The next axis is perpendicular, wrapping from z to x: (2 + 1) % 3 = 0.
        const Vector3& across = axes[(c.direction + 1) % 3];
        // The round caps keep the capsule at least as long as it is wide.
        EXPECT_NEAR(SurfaceAlong(along), std::max(c.halfLength, c.radius), 0.01f);
        EXPECT_NEAR(SurfaceAlong(across), c.radius, 0.01f);  // Bullet's convex ray precision
        Engine::DestroyImmediate(object.get());
    }
}

TEST_F(CapsuleColliderTest, RefusesADirectionOutsideTheThreeAxes) {
    auto object = Engine::SceneObject::Create("Capsule");
    auto* capsule = object->AddComponent<CapsuleCollider>();
    capsule->SetDirection(3);
    EXPECT_EQ(capsule->direction(), CapsuleCollider::kDirectionY);
    EXPECT_TRUE(engine.Console().Contains("direction must be 0 (x), 1 (y) or 2 (z)"));
}

}  // namespace
}  // namespace Testing
