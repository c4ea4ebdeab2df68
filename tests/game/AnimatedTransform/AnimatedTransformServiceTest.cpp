/*
 * Checks a controller that plays an animation on a pooled rig and copies the pose of the rig's
 * target into a TransformReference. The fixture teaches the pool to build a small sliding rig, and
 * the service fetches it, places it at the spawn pose and steps it by the fixed step while the
 * controller plays. Destroying the controller gives the rig back to the pool, so the next
 * controller must not inherit its animation time.
 */
#include "game/Scripts/AnimatedTransform/AnimatedTransformService.h"

#include <gtest/gtest.h>

#include "engine/Motion/AnimationClip.h"
#include "engine/Motion/Animator.h"
#include "game/Scripts/AnimatedTransform/AnimatedTransformConfigs.h"
#include "game/Scripts/GameException.h"
#include "tests/game/Obstacle/ObstacleTestRig.h"

namespace {

using namespace KalvoraGames::Zelvane;
using Engine::Quaternion;
using Engine::Vector3;

const Vector3 kSpawn{5.0f, 0.0f, 0.0f};

// A rig whose child "Target" slides 10 units along z in 1 s, looping.
std::shared_ptr<Engine::SceneObject> BuildSlider() {
    auto root = Engine::SceneObject::Create("slider_rig(Clone)");
    auto target = Engine::SceneObject::Create("Target", &root->transform());
    auto* animator = root->AddComponent<Engine::Animator>();
    Engine::AnimationClip clip("Slide", 1.0f, true);
    // The track finds the child by its name, so "Target" here has to match the name given to the
    // child above.
    clip.AddTrack("Target", "localPosition.z", Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f));
    animator->AddClip(std::move(clip));
    auto* layout = root->AddComponent<AnimatedTransformLayout>();
    layout->Animator = Engine::Ref<Engine::Animator>(animator);
    layout->Target = Engine::Ref<Engine::Transform>(&target->transform());
    return root;
}

class AnimatedTransformServiceTest : public ::testing::Test {
protected:
    // The key has to equal the rig name the service asks the pool for, and it is set before any
    // test creates a controller.
    AnimatedTransformServiceTest() { _rig.Pool->Builders["slider_rig"] = BuildSlider; }

    std::shared_ptr<IAnimatedTransformController> Create() {
        const auto* row = AnimatedTransformConfigs::GetConfig(AnimatedTransformId("slider"));
        EXPECT_NE(row, nullptr);
        auto task = _rig.Transforms->CreateController(
            *row, TransformData(kSpawn, Quaternion::identity(), Vector3::one()), _reference);
        // Nothing here waits for the task, so it has to be complete before its result is taken.
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    ObstacleTestRig::Rig _rig;
    std::shared_ptr<TransformReference> _reference = std::make_shared<TransformReference>();
};

// The clip covers 10 units in 1 s and loops. With steps of 0.02 s, 25 steps give z 5, 20 more
// reach 0.9 s and z 9, and 10 more reach 1.1 s, which wraps to 0.1 s and z 1. The x of 5 comes
// from the spawn pose.
TEST_F(AnimatedTransformServiceTest, APlayingRigIsSteppedByTheFixedStepAndItsTargetPoseCopied) {
    auto controller = Create();
    EXPECT_EQ(_rig.Pool->CachedKeys, (std::vector<std::vector<std::string>>{{"slider_rig"}}));
    auto* layout = _rig.Transforms->Controllers().front()->Layout();
    EXPECT_EQ(layout->sceneObject().name(), "slider_rig");
    // The animator is switched off so that it does not also advance by itself, which would add to
    // the time given by the fixed steps.
    EXPECT_FALSE(layout->Animator->enabled());

    _rig.Engine.RunFixedSteps(5);
    EXPECT_EQ(_reference->Position(), Vector3::zero()) << "not written before it plays";

    _rig.Transforms->Play(controller);
    const struct {
        int steps;
        float z;
    } cases[] = {{25, 5.0f}, {20, 9.0f}, {10, 1.0f}};
    for (const auto& c : cases) {
        _rig.Engine.RunFixedSteps(c.steps);
        EXPECT_NEAR(_reference->Position().x, kSpawn.x, 1e-4f);
        EXPECT_NEAR(_reference->Position().z, c.z, 1e-3f);
    }
}

// The pause keeps the clip's time: 0.2 s before it and 0.2 s after it give z 4, with nothing added
// or lost in between.
TEST_F(AnimatedTransformServiceTest, TheCheatPauseHoldsTheAnimationWhereItIs) {
    auto controller = Create();
    _rig.Transforms->Play(controller);
    _rig.Engine.RunFixedSteps(10);
    _rig.Cheats->Paused = true;
    _rig.Engine.RunFixedSteps(10);
    EXPECT_NEAR(_reference->Position().z, 2.0f, 1e-3f);
    _rig.Cheats->Paused = false;
    _rig.Engine.RunFixedSteps(10);
    EXPECT_NEAR(_reference->Position().z, 4.0f, 1e-3f);
}

// The first use stops at 0.6 s. If that time survived in the pooled rig, ten more steps would give
// z 8 and not 2.
TEST_F(AnimatedTransformServiceTest, ARigBackFromThePoolStartsItsAnimationOver) {
    auto first = Create();
    _rig.Transforms->Play(first);
    _rig.Engine.RunFixedSteps(30);
    _rig.Transforms->DestroyController(first);
    EXPECT_EQ(_rig.Pool->Returned, 1);

    auto second = Create();
    _rig.Transforms->Play(second);
    _rig.Engine.RunFixedSteps(10);
    EXPECT_NEAR(_reference->Position().z, 2.0f, 1e-3f);
}

TEST_F(AnimatedTransformServiceTest, StateChangesFollowTheControllerLifecycle) {
    auto controller = Create();
    // Pausing a controller that has never played raises no error, and it can still be played
    // afterwards.
    _rig.Transforms->Pause(controller);
    _rig.Transforms->Play(controller);
    _rig.Transforms->Pause(controller);
    EXPECT_EQ(controller->State(), IAnimatedTransformController::EState::Paused);
    _rig.Transforms->Play(controller);

    auto* typed = _rig.Transforms->Controllers().front().get();
    EXPECT_THROW(typed->Play(), GameException);
    // The controller is disposed behind the service's back, so it is still listed.
    // DestroyController has to accept that state and remove it.
    typed->Dispose();
    try {
        typed->Play();
        FAIL() << "not refused";
    } catch (const GameException& e) {
        EXPECT_STREQ(
            e.what(),
            "Can set Playing EState of AnimatedTransformController only from Inited and Paused 'EState'! "
            "Current state:'Disposed'");
    }
    _rig.Transforms->DestroyController(controller);
    EXPECT_TRUE(_rig.Transforms->Controllers().empty());
}

}  // namespace
