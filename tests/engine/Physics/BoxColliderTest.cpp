#include "engine/Physics/BoxCollider.h"

#include <gtest/gtest.h>

#include "engine/Physics/Physics.h"
#include "engine/Physics/RigidbodyConstraints.h"
#include "engine/Scene/ObjectOperations.h"
#include "tests/engine/Physics/PhysicsFixture.h"

namespace Testing {
namespace {

using Engine::Physics;
using Engine::RigidbodyConstraints;
using Engine::Vector3;

constexpr int kMovementLayer = 6;
constexpr float kTrackWidth = 10.0f;
constexpr float kTrackLength = 100.0f;

class BoxColliderTest : public PhysicsFixture {
protected:
    // The track's walls: boxes of (W, W, 1.2 L) centred at (+-W, 0, L / 2), inner faces at +-W / 2.
    void Walls() {
        for (float side : {-1.0f, 1.0f}) {
            _walls.push_back(Box("MovementWall", kMovementLayer, Vector3::zero(),
                                 {kTrackWidth, kTrackWidth, 1.2f * kTrackLength}));
            _walls.back()->GetComponent<Engine::BoxCollider>()->SetCenter(
                {side * kTrackWidth, 0, 0.5f * kTrackLength});
        }
    }
    // A 1-unit plane body in the movement space: y and rotation frozen, no gravity.
    Engine::Rigidbody* Plane(const Vector3& velocity) {
        _plane = Box("Plane", kMovementLayer, {0, 0, 10});
        auto* body = Body(*_plane);
        body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
        body->SetVelocity(velocity);
        return body;
    }
    Vector3 PlanePosition() const { return _plane->transform().position(); }
    void Clear() {
        for (auto& wall : _walls) {
            Engine::DestroyImmediate(wall.get());
        }
        _walls.clear();
        Engine::DestroyImmediate(_plane.get());
    }

private:
    std::vector<std::shared_ptr<Engine::SceneObject>> _walls;
    std::shared_ptr<Engine::SceneObject> _plane;
};

TEST_F(BoxColliderTest, WallsStopABodyAtTheTrackEdgeAndLetItSlideAlong) {
    struct Case {
        float sideways;
        float stopsAt;
    };
    for (const Case c : {Case{15.0f, 4.5f}, Case{-15.0f, -4.5f}, Case{60.0f, 4.5f}, Case{-90.0f, -4.5f}}) {
        SCOPED_TRACE(c.sideways);
        Walls();
        auto* body = Plane({c.sideways, 0, 5});
        engine.RunFixedSteps(50);
        // The body's half width from the inner face, within the contact margins.
        EXPECT_NEAR(PlanePosition().x, c.stopsAt, 0.02f);
        EXPECT_NEAR(body->velocity().x, 0.0f, 0.05f);
        // Frictionless: the forward motion goes on untouched.
        EXPECT_NEAR(PlanePosition().z, 15.0f, 0.01f);
        EXPECT_NEAR(PlanePosition().y, 0.0f, 1e-5f);
        Clear();
    }
}

TEST_F(BoxColliderTest, LayersThatDoNotCollidePassThroughTheWalls) {
    Physics::IgnoreLayerCollision(kMovementLayer, kMovementLayer);
    Walls();
    Plane({15, 0, 0});
    engine.RunFixedSteps(50);
    EXPECT_NEAR(PlanePosition().x, 15.0f, 1e-3f);
}

TEST_F(BoxColliderTest, ShapeFollowsTheObjectsScaleAndCentre) {
    auto wall = Box("Wall", 0, {0, 0, 0}, {1, 1, 1});
    wall->transform().SetLocalScale({4, 2, 2});
    wall->GetComponent<Engine::BoxCollider>()->SetCenter({1, 0, 0});
    // Scaled centre at x = 4, half width 2: faces at x = 2 and x = 6.
    Engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, Vector3::right(), hit));
    EXPECT_NEAR(hit.point.x, 2.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, Vector3::left(), hit));
    EXPECT_NEAR(hit.point.x, 6.0f, 1e-3f);
}

}  // namespace
}  // namespace Testing
