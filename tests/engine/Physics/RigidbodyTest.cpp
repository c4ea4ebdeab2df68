#include "engine/Physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Math/Quaternion.h"
#include "engine/Physics/ForceMode.h"
#include "engine/Physics/RigidbodyConstraints.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "tests/engine/Physics/PhysicsFixture.h"

namespace Testing {
namespace {

using Engine::ForceMode;
using Engine::Quaternion;
using Engine::Rigidbody;
using Engine::RigidbodyConstraints;
using Engine::Vector3;

// Adds a force in every FixedUpdate and records the velocity it saw before adding it.
class Thruster final : public Engine::Component {
public:
    Thruster(Vector3 force, std::vector<Vector3>* seen) : _force(force), _seen(seen) {}

protected:
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        _seen->push_back(body->velocity());
        body->AddForce(_force);
    }

private:
    Vector3 _force;
    std::vector<Vector3>* _seen;
};

using RigidbodyTest = PhysicsFixture;

TEST_F(RigidbodyTest, ContinuousForceAcceleratesByForceOverMassEachStepOnTheFreeAxes) {
    auto plane = Box("Plane", 6, Vector3::zero());
    auto* body = Body(*plane, false, /*gravity*/ true);
    body->SetMass(2.0f);
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    std::vector<Vector3> seen;
    plane->AddComponent<Thruster>(Vector3(4, 10, 6), &seen);

    engine.RunFixedSteps(10);

    // Each step's force shows in the velocity read in the next step: (F / m) dt per step.
    ASSERT_EQ(seen.size(), 10u);
    for (std::size_t k = 0; k < seen.size(); ++k) {
        SCOPED_TRACE(k);
        ExpectNear(seen[k], Vector3(2.0f, 0.0f, 3.0f) * (kStep * static_cast<float>(k)));
    }
    ExpectNear(body->velocity(), Vector3(2.0f, 0.0f, 3.0f) * (kStep * 10));
    // Semi-implicit Euler: x_n = a dt^2 n (n + 1) / 2; y held by the constraint despite gravity.
    ExpectNear(plane->transform().position(), Vector3(2.0f, 0.0f, 3.0f) * (kStep * kStep * 55));
    EXPECT_EQ(plane->transform().rotation(), Quaternion::identity());
}

TEST_F(RigidbodyTest, SetVelocityReadsBackAtOnceWithFrozenAxesAtZero) {
    auto object = Box("Body", 0, Vector3::zero());
    auto* body = Body(*object);
    body->SetVelocity({1, 2, 3});
    ExpectNear(body->velocity(), {1, 2, 3});

    body->SetConstraints(RigidbodyConstraints::FreezePositionY);
    ExpectNear(body->velocity(), {1, 0, 3});
    body->SetVelocity({4, 5, 6});
    ExpectNear(body->velocity(), {4, 0, 6});

    engine.RunFixedSteps(5);
    ExpectNear(body->velocity(), {4, 0, 6});
    ExpectNear(object->transform().position(), Vector3(4, 0, 6) * (kStep * 5), 1e-3f);
}

TEST_F(RigidbodyTest, ForceModesChangeTheVelocityInTheComingStep) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step, for (1, 0, 0) on a 2 kg body
    };
    const Case cases[] = {
        {ForceMode::Force, 1.0f / 2.0f * kStep},
        {ForceMode::Acceleration, kStep},
        {ForceMode::Impulse, 0.5f},
        {ForceMode::VelocityChange, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto object = Box("Body", 0, Vector3::zero());
        auto* body = Body(*object);
        body->SetMass(2.0f);
        body->AddForce({1, 0, 0}, c.mode);
        EXPECT_EQ(body->velocity(), Vector3::zero());
        engine.RunFixedSteps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-5f);
        // Applied once.
        engine.RunFixedSteps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-5f);
        Engine::DestroyImmediate(object.get());
    }
}

TEST_F(RigidbodyTest, GravityActsUnlessTurnedOffAndKinematicBodiesIgnoreIt) {
    auto falling = Box("Falling", 0, {0, 0, 0});
    auto* fallingBody = Body(*falling, false, true);
    auto floating = Box("Floating", 0, {10, 0, 0});
    Body(*floating, false, false);
    auto kinematic = Box("Kinematic", 0, {20, 0, 0});
    auto* kinematicBody = Body(*kinematic, true, true);

    engine.RunFixedSteps(5);
    EXPECT_NEAR(fallingBody->velocity().y, -9.81f * kStep * 5, 1e-4f);
    EXPECT_LT(falling->transform().position().y, 0.0f);
    ExpectNear(floating->transform().position(), {10, 0, 0});
    ExpectNear(kinematic->transform().position(), {20, 0, 0});
    EXPECT_EQ(kinematicBody->velocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, DragSlowsTheBodyEveryStep) {
    auto object = Box("Body", 0, Vector3::zero());
    auto* body = Body(*object);
    body->SetDrag(5.0f);
    body->SetVelocity({10, 0, 0});
    engine.RunFixedSteps(1);
    EXPECT_NEAR(body->velocity().x, 10.0f * (1.0f - 5.0f * kStep), 1e-3f);
}

TEST_F(RigidbodyTest, KinematicMoveReachesItsPoseInTheNextStep) {
    auto object = Box("Mover", 7, Vector3::zero(), Vector3::one(), true);
    auto* body = Body(*object, true);
    engine.RunFixedSteps(1);

    const Quaternion turned = Quaternion::Euler(0, 30, 0);
    body->MovePosition({3, 1, 2});
    body->MoveRotation(turned);
    ExpectNear(body->position(), Vector3::zero());
    ExpectNear(object->transform().position(), Vector3::zero());

    // A static box waits where it goes: its trigger, riding on the body, meets it there.
    auto gate = Box("Gate", 7, {3, 1, 2});
    Record(*object);
    engine.RunFixedSteps(1);
    ExpectNear(body->position(), {3, 1, 2});
    ExpectNear(object->transform().position(), {3, 1, 2});
    EXPECT_NEAR(Quaternion::Angle(object->transform().rotation(), turned), 0.0f, 0.05f);
    EXPECT_EQ(log->size(), 1u);
    EXPECT_EQ(log->empty() ? "" : log->front().substr(0, 17), "Mover enter Gate ");
    // It stays there.
    engine.RunFixedSteps(2);
    ExpectNear(object->transform().position(), {3, 1, 2});
}

// A kinematic body at rest is not placed again every step: each way of moving it, or its
// trigger, must still carry the trigger to a gate in the following step.
TEST_F(RigidbodyTest, ARestingKinematicBodysTriggerFollowsEveryWayOfMovingIt) {
    struct Case {
        const char* name;
        std::function<void(Engine::SceneObject&, Rigidbody&)> move;
        Vector3 transformAfter;
    };
    const Vector3 gatePosition{4, 0, 0};
    const std::vector<Case> cases = {
        {"SetPosition", [&](auto&, Rigidbody& body) { body.SetPosition(gatePosition); }, gatePosition},
        {"MovePosition", [&](auto&, Rigidbody& body) { body.MovePosition(gatePosition); }, gatePosition},
        {"transform", [&](Engine::SceneObject& o, auto&) { o.transform().SetPosition(gatePosition); },
         gatePosition},
        {"centre",
         [&](Engine::SceneObject& o, auto&) {
             o.GetComponent<Engine::BoxCollider>()->SetCenter(gatePosition);
         },
         Vector3::zero()},
        {"scale",
         [](Engine::SceneObject& o, auto&) {
             o.transform().SetLocalScale({10, 1, 1});
         },
         Vector3::zero()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        auto object = Box("Mover", 7, Vector3::zero(), Vector3::one(), true);
        auto* body = Body(*object, true);
        auto gate = Box("Gate", 7, gatePosition);
        Record(*object);
        engine.RunFixedSteps(3);
        ASSERT_TRUE(log->empty());

        c.move(*object, *body);
        engine.RunFixedSteps(1);
        EXPECT_EQ(log->size(), 1u);
        EXPECT_EQ(log->empty() ? "" : log->front().substr(0, 17), "Mover enter Gate ");
        ExpectNear(object->transform().position(), c.transformAfter);
        Engine::DestroyImmediate(object);
        Engine::DestroyImmediate(gate);
    }
}

// A trigger on a child object is placed from the body's pose and both transforms: with the body
// at rest, moving either transform must still carry the trigger to the gate.
TEST_F(RigidbodyTest, ATriggerOnAChildOfARestingBodyFollowsTheChildAndTheBody) {
    const Vector3 gatePosition{4, 0, 0};
    const std::vector<std::pair<const char*, std::function<void(Engine::SceneObject&, Engine::SceneObject&)>>>
        cases = {
            {"child",
             [&](auto&, Engine::SceneObject& child) { child.transform().SetLocalPosition(gatePosition); }},
            {"body", [&](Engine::SceneObject& o, auto&) { o.transform().SetPosition(gatePosition); }},
        };
    for (const auto& [name, move] : cases) {
        SCOPED_TRACE(name);
        log->clear();
        auto object = Engine::SceneObject::Create("Mover");
        Body(*object, true);
        auto child = Box("Sensor", 7, Vector3::zero(), Vector3::one(), true);
        child->transform().SetParent(&object->transform());
        auto gate = Box("Gate", 7, gatePosition);
        Record(*gate);
        engine.RunFixedSteps(3);
        ASSERT_TRUE(log->empty());

        move(*object, *child);
        engine.RunFixedSteps(1);
        EXPECT_EQ(log->empty() ? "" : log->front().substr(0, 18), "Gate enter Sensor ");
        Engine::DestroyImmediate(object);
        Engine::DestroyImmediate(gate);
    }
}

// A step that leaves a body where it was still gives its transform the body's pose when the
// transform was moved by less than a move the body follows.
TEST_F(RigidbodyTest, ABodyAtRestTakesBackATransformMovedTooLittleToCarryIt) {
    for (const bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        auto object = Box("Body", 0, {1, 2, 3});
        Body(*object, kinematic);
        engine.RunFixedSteps(3);
        const Vector3 resting = object->transform().position();

        object->transform().SetPosition(resting + Vector3(1e-6f, 0, 0));
        engine.RunFixedSteps(1);
        EXPECT_EQ(object->transform().position().x, resting.x);
        Engine::DestroyImmediate(object);
    }
}

TEST_F(RigidbodyTest, SettingThePoseTeleportsAndMovingTheTransformCarriesTheBody) {
    auto object = Box("Body", 0, Vector3::zero());
    auto* body = Body(*object);
    body->SetVelocity({0, 0, 1});

    body->SetPosition({5, 0, 0});
    ExpectNear(body->position(), {5, 0, 0});
    engine.RunFixedSteps(1);
    ExpectNear(object->transform().position(), {5, 0, kStep});

    object->transform().SetPosition({-5, 0, 0});
    engine.RunFixedSteps(1);
    ExpectNear(object->transform().position(), {-5, 0, kStep});
    ExpectNear(body->velocity(), {0, 0, 1});
}

// The write-back sets only the position of a transform nothing has touched since the last one
// when the body's rotation is the one written then; a turn of the transform or of its parent
// in between must still give the transform the body's rotation.
TEST_F(RigidbodyTest, ABodyThatCannotTurnGivesItsRotationBackAfterItsTransformOrParentTurned) {
    auto parent = Engine::SceneObject::Create("Parent");
    auto object = Box("Body", 0, Vector3::zero());
    object->transform().SetParent(&parent->transform());
    auto* body = Body(*object);
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    body->SetVelocity({0, 0, 1});
    engine.RunFixedSteps(3);
    const Quaternion kept = body->rotation();
    const auto expectKept = [&] {
        EXPECT_NEAR(std::abs(Quaternion::Dot(object->transform().rotation(), kept)), 1.0f, 1e-6f);
        ExpectNear(object->transform().position(), body->position());
    };
    expectKept();

    // The body's own pose set in the same step outweighs the transform's.
    object->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    body->SetRotation(kept);
    engine.RunFixedSteps(1);
    expectKept();

    parent->transform().SetRotation(Quaternion::Euler(0, 0, 45));
    body->SetRotation(kept);
    engine.RunFixedSteps(1);
    expectKept();
    engine.RunFixedSteps(1);
    expectKept();
}

TEST_F(RigidbodyTest, RefusesAMassThatIsNotPositive) {
    auto object = Box("Body", 0, Vector3::zero());
    auto* body = Body(*object);
    body->SetMass(3.0f);
    body->SetMass(0.0f);
    body->SetMass(-1.0f);
    EXPECT_EQ(body->mass(), 3.0f);
    EXPECT_TRUE(engine.Console().Contains("mass must be positive"));
}

TEST_F(RigidbodyTest, BodyAndCollidersAreRegisteredForContent) {
    for (const char* name :
         {"Engine.Rigidbody", "Engine.BoxCollider", "Engine.SphereCollider", "Engine.CapsuleCollider"}) {
        EXPECT_NE(Engine::ComponentRegistry::Create(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace Testing
