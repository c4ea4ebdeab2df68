/*
 * Runs ObstacleService over the rig's real services along both ways a logic is made: from layouts
 * already in the scene and from pooled templates. The placed tests change only the shared
 * TransformReference, let engine steps carry the pose on, and then read the layout transforms.
 * Disposal depends on ownership: a pooled physics layout returns to the pool, while placed layouts
 * stay in the scene.
 */
#include "game/Scripts/Obstacle/ObstacleService.h"

#include <gtest/gtest.h>

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "game/Scripts/GameException.h"
#include "game/Scripts/Obstacle/ObstacleConfigs.h"
#include "tests/game/Obstacle/ObstacleTestRig.h"

namespace {

using namespace KalvoraGames::Zelvane;
using Engine::Quaternion;
using Engine::Vector3;

// Compares each axis within 0.001, which leaves room for float error from rotating and blending
// poses.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// A placed obstacle at (0, 0, 20): a view child and a physics child 2 units above the root,
// with one active and one disabled collider.
struct PlacedObstacle {
    PlacedObstacle() {
        root = Engine::SceneObject::Create("Rock");
        root->transform().SetPosition({0, 0, 20});
        auto viewObject = Engine::SceneObject::Create("View", &root->transform());
        view = viewObject->AddComponent<ObstacleViewLayout>();
        view->Transform = Engine::Ref<Engine::Transform>(&viewObject->transform());
        auto physicsObject = Engine::SceneObject::Create("Physics", &root->transform());
        physicsObject->transform().SetLocalPosition({0, 2, 0});
        physics = physicsObject->AddComponent<ObstaclePhysicsLayout>();
        active = physicsObject->AddComponent<Engine::BoxCollider>();
        // The disabled collider is there to be filtered out: with two colliders on the object, a
        // registered count of 1 proves the check.
        physicsObject->AddComponent<Engine::BoxCollider>()->SetEnabled(false);
        // Built after the root has been placed, so it starts at (0, 0, 20). Moving it later does
        // not move the root by itself; a change reaches the layouts only through the services.
        reference = std::make_shared<TransformReference>(
            root->transform().position(), root->transform().rotation(), root->transform().localScale());
    }

    std::shared_ptr<Engine::SceneObject> root;
    ObstacleViewLayout* view = nullptr;
    ObstaclePhysicsLayout* physics = nullptr;
    Engine::BoxCollider* active = nullptr;
    std::shared_ptr<TransformReference> reference;
};

// The rig is declared first, so its engine exists before PlacedObstacle creates scene objects.
// Members die in reverse, so the placed root is let go before the rig disposes its services.
class ObstacleServiceTest : public ::testing::Test {
protected:
    ObstacleTestRig::Rig _rig;
    PlacedObstacle _placed;
};

TEST_F(ObstacleServiceTest, APlacedObstacleRegistersItsActiveCollidersAndItsViewFollowsTheDrawnPose) {
    auto logic = _rig.Obstacles->CreateLogicByView(_placed.reference, *_placed.view, *_placed.physics);
    ASSERT_EQ(logic->PhysicsController()->Colliders().size(), 1u);
    EXPECT_EQ(logic->PhysicsController()->Colliders().front(), _placed.active);
    EXPECT_EQ(logic->State(), ObstacleLogic::EState::Inited);

    // After a single step an interpolated pose could still lie between the old x of 0 and the new
    // 3, so two steps run before the frame whose view position is checked.
    _placed.reference->SetPosition({3, 0, 20});
    _rig.Engine.RunFixedSteps(2);
    _rig.Engine.Step();
    ExpectNear(_placed.view->transform().position(), {3, 0, 20});
    EXPECT_EQ(_placed.view->sceneObject().name(), "View") << "a placed layout keeps its name";
}

TEST_F(ObstacleServiceTest, TheCollidersOfAnAnimatedObstacleMoveWithItsPose) {
    auto logic = _rig.Obstacles->CreateLogicByView(_placed.reference, *_placed.view, *_placed.physics);
    _rig.Engine.RunFixedSteps(1);
    // A static obstacle stays where it was placed.
    ExpectNear(_placed.physics->transform().position(), {0, 2, 20});

    // The expected position is the pose plus the turned offset: (10, 0, 30) + (-2, 0, 0) = (8, 0,
    // 30).
    _placed.reference->SetPosition({10, 0, 30});
    _placed.reference->SetRotation(Quaternion::Euler(0, 0, 90));
    _rig.Engine.RunFixedSteps(1);
    // The offset (0, 2, 0) turns with the pose: 90 degrees about z takes up to -x.
    ExpectNear(_placed.physics->transform().position(), {8, 0, 30});
    EXPECT_NEAR(Quaternion::Angle(_placed.physics->transform().rotation(), Quaternion::Euler(0, 0, 90)), 0.0f,
                0.1f);
}

TEST_F(ObstacleServiceTest, DisposingAPlacedObstacleLeavesItsLayoutsAndUnregistersItOnce) {
    auto logic = _rig.Obstacles->CreateLogicByView(_placed.reference, *_placed.view, *_placed.physics);
    _rig.Obstacles->DisposeLogic(logic);
    // The repeat is deliberate: disposing a logic that is already disposed must change nothing,
    // which the release count of 1 below confirms.
    _rig.Obstacles->DisposeLogic(logic);
    EXPECT_EQ(logic->State(), ObstacleLogic::EState::Disposed);
    EXPECT_TRUE(_rig.Obstacles->Logics().empty());
    EXPECT_EQ(_rig.Behaviours->Layouts.Released.size(), 1u)
        << "the view layout went back through its factory once";
    EXPECT_FALSE(_placed.view->IsDestroyed());
    EXPECT_FALSE(_placed.physics->IsDestroyed());
    EXPECT_EQ(_rig.Pool->Returned, 0) << "the pool does not own placed layouts";
    // The colliders are free to be registered again.
    auto again = _rig.Obstacles->CreateLogicByView(_placed.reference, *_placed.view, *_placed.physics);
    // A collidable on the second logic shows that the same colliders could be registered anew.
    EXPECT_NE(again->Collidable(), nullptr);
}

TEST_F(ObstacleServiceTest, APooledObstacleTakesItsTemplateNamesAndStandsAtItsPose) {
    // The builders add a "(Clone)" suffix so that the renaming to the plain template key can be
    // seen.
    _rig.Pool->Builders["rock_physics"] = [] {
        auto object = Engine::SceneObject::Create("rock_physics(Clone)");
        object->AddComponent<ObstaclePhysicsLayout>();
        object->AddComponent<Engine::BoxCollider>();
        return object;
    };
    _rig.Pool->Builders["rock_view"] = [] {
        auto object = Engine::SceneObject::Create("rock_view(Clone)");
        object->AddComponent<ObstacleViewLayout>()->Transform =
            Engine::Ref<Engine::Transform>(&object->transform());
        return object;
    };
    auto cache = _rig.Obstacles->CacheTemplatesAsync(ObstacleConfigId("rock"));
    // The fake pool answers with a completed task, so no engine step is needed before the result
    // is checked.
    ASSERT_TRUE(cache.IsCompletedSuccessfully());
    // Both keys arrive in one batch, physics before view, and the comparison depends on that
    // order.
    EXPECT_EQ(_rig.Pool->CachedKeys.back(), (std::vector<std::string>{"rock_physics", "rock_view"}));

    auto reference =
        std::make_shared<TransformReference>(Vector3(1, 2, 3), Quaternion::identity(), Vector3::one());
    auto logic = _rig.Obstacles->CreateLogicAsync(
        *ObstacleConfigs::GetObstaclePhysics(ObstacleConfigId("rock")),
        *ObstacleConfigs::GetObstacleView(ObstacleConfigId("rock")), reference);
    auto* physicsRoot = _rig.Obstacles->PhysicsService()->Root();
    auto* viewRoot = _rig.Obstacles->ViewService()->Root();
    ASSERT_EQ(physicsRoot->transform().childCount(), 1);
    ASSERT_EQ(viewRoot->transform().childCount(), 1);
    EXPECT_EQ(physicsRoot->transform().GetChild(0).sceneObject().name(), "rock_physics");
    EXPECT_EQ(viewRoot->transform().GetChild(0).sceneObject().name(), "rock_view");
    // No step has run since the logic was created, so the pose must be applied during creation and
    // not by the first update.
    ExpectNear(physicsRoot->transform().GetChild(0).position(), {1, 2, 3});
    ExpectNear(viewRoot->transform().GetChild(0).position(), {1, 2, 3});

    _rig.Obstacles->DisposeLogic(logic);
    // Two objects came from the pool but only one is counted, because view layouts are released
    // through the recording factory, which never calls the pool.
    EXPECT_EQ(_rig.Pool->Returned, 1) << "the physics layout goes back to the pool";
}

// The rig's rows know only "rock", so this id finds nothing. The failure is carried by the
// completed task and thrown by GetResult, not by the call that starts caching.
TEST_F(ObstacleServiceTest, CachingAnIdWithoutRowsFailsTheTask) {
    auto cache = _rig.Obstacles->CacheTemplatesAsync(ObstacleConfigId("missing"));
    ASSERT_TRUE(cache.IsCompleted());
    EXPECT_FALSE(cache.IsCompletedSuccessfully());
    EXPECT_THROW(cache.GetResult(), GameException);
}

TEST_F(ObstacleServiceTest, AfterTheViewServiceIsDisposedNoViewMoves) {
    _rig.Obstacles->CreateLogicByView(_placed.reference, *_placed.view, *_placed.physics);
    // Disposing comes before the move, so the view must stay at its placed z of 20. The rig
    // disposes the same service again at teardown, so a second Dispose has to be harmless.
    _rig.Obstacles->ViewService()->Dispose();
    _placed.reference->SetPosition({5, 0, 20});
    _rig.Engine.RunFixedSteps(3);
    ExpectNear(_placed.view->transform().position(), {0, 0, 20});
    EXPECT_EQ(_rig.Obstacles->ViewService()->ViewCount(), 0u);
}

}  // namespace
