/*
 * Checks how a controller moves a shared TransformReference through a list of timed moves,
 * starting from a spawn pose. The service in the rig builds the controller from a config, and the
 * controller advances only after Play, either by the rig's fixed steps or by a direct Simulate
 * call. Finished moves stay added to the pose until the list ends, and then everything starts over
 * from the spawn pose. Configs are checked while the controller is being built, so a bad one never
 * reaches Play.
 */
#include "game/Scripts/AnimatedComponent/AnimatedComponentService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/Scripts/AnimatedComponent/MoveAction.h"
#include "game/Scripts/GameException.h"
#include "tests/game/Obstacle/ObstacleTestRig.h"

namespace {

using namespace KalvoraGames::Zelvane;
using Engine::Quaternion;
using Engine::Vector3;

// The three coordinates differ and none is zero, so a pose measured from the origin or with
// swapped axes would fail the comparisons.
const Vector3 kSpawn{1.0f, 2.0f, 3.0f};

std::shared_ptr<MoveAction> Move(const Vector3& move, float duration) {
    auto action = std::make_shared<MoveAction>();
    action->Move = move;
    action->Duration = duration;
    return action;
}

std::shared_ptr<AnimatedComponentConfig> Config(
    std::vector<std::shared_ptr<AnimatedComponentAction>> actions) {
    auto config = std::make_shared<AnimatedComponentConfig>();
    config->Name = "TestSlide";
    config->Actions = std::move(actions);
    return config;
}

TransformData Spawn() {
    return TransformData(kSpawn, Quaternion::identity(), Vector3::one());
}

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class AnimatedComponentServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<IAnimatedComponentController> Create(std::shared_ptr<AnimatedComponentConfig> config) {
        // The controller writes into _reference, which the fixture also holds, so tests read the
        // result there and not from the controller.
        return _rig.Components->CreateController(std::move(config), Spawn(), _reference);
    }

    ObstacleTestRig::Rig _rig;
    std::shared_ptr<TransformReference> _reference =
        std::make_shared<TransformReference>(kSpawn, Quaternion::identity(), Vector3::one());
};

TEST_F(AnimatedComponentServiceTest, ActionsFollowOneAnotherAndTheLoopSnapsBackToTheSpawnPose) {
    auto controller = Create(Config({Move({0, 0, 10}, 2.0f), Move({0, 5, 0}, 1.0f)}));
    _rig.Components->Play(controller);

    struct Case {
        int steps;  // fixed steps of 0.02 s since the previous case
        Vector3 expected;
    };
    const Case cases[] = {
        {50, kSpawn + Vector3(0, 0, 5)},      // 1 s into A
        {75, kSpawn + Vector3(0, 2.5f, 10)},  // 2.5 s: half of B on top of all of A
        {26, kSpawn + Vector3(0, 0, 0.1f)},   // 3.02 s: the loop starts over with A
        {50, kSpawn + Vector3(0, 0, 5.1f)},
    };
    for (const Case& c : cases) {
        _rig.Engine.RunFixedSteps(c.steps);
        ExpectNear(_reference->Position(), c.expected);
    }
}

// One Simulate call moves on by one action at most. Of the 0.35 s, 0.1 s finishes A and the
// remaining 0.25 s exceeds B's 0.1 s, so B is held at its end with y 5. C has not begun, and the
// index is 1.
TEST_F(AnimatedComponentServiceTest, ALongStepCrossesOneBoundaryAndClampsTheNextAction) {
    auto controller = Create(Config({Move({0, 0, 10}, 0.1f), Move({0, 5, 0}, 0.1f), Move({1, 0, 0}, 1.0f)}));
    _rig.Components->Play(controller);
    controller->Simulate(0.35f);  // past A and B: only A is left behind
    ExpectNear(_reference->Position(), kSpawn + Vector3(0, 5, 10));
    EXPECT_EQ(_rig.Components->Controllers().front()->Data().CurrentActionIndex(), 1);
}

// Ten steps are 0.2 s, which is 2 units of a 10 unit move. The ten steps spent paused add nothing,
// so the next ten reach 4 and not 6.
TEST_F(AnimatedComponentServiceTest, APausedOrUnplayedControllerLeavesThePoseAndItsTime) {
    auto controller = Create(Config({Move({0, 0, 10}, 1.0f)}));
    // This pose is far from the spawn pose, so any write by the unplayed controller would show.
    // Once played, the pose is worked out from the spawn pose and not from this one.
    _reference->SetPosition({7, 7, 7});
    _rig.Engine.RunFixedSteps(10);
    ExpectNear(_reference->Position(), {7, 7, 7});

    _rig.Components->Play(controller);
    _rig.Engine.RunFixedSteps(10);
    _rig.Components->Pause(controller);
    _rig.Engine.RunFixedSteps(10);
    ExpectNear(_reference->Position(), kSpawn + Vector3(0, 0, 2));
    _rig.Components->Play(controller);
    _rig.Engine.RunFixedSteps(10);
    ExpectNear(_reference->Position(), kSpawn + Vector3(0, 0, 4));
}

// After 0.4 s the pose is 4 units away, and destroying has to reset it without waiting for another
// step. Destroying the same controller again, or null, does nothing.
TEST_F(AnimatedComponentServiceTest, DestroyingAPlayingControllerPutsThePoseBackAtOnce) {
    auto controller = Create(Config({Move({0, 0, 10}, 1.0f)}));
    _rig.Components->Play(controller);
    _rig.Engine.RunFixedSteps(20);
    _rig.Components->DestroyController(controller);
    ExpectNear(_reference->Position(), kSpawn);
    EXPECT_EQ(controller->State(), IAnimatedComponentController::EState::Disposed);
    EXPECT_TRUE(_rig.Components->Controllers().empty());
    _rig.Components->DestroyController(controller);
    _rig.Components->DestroyController(nullptr);
}

// The first case puts a valid action ahead of the bad one, so checking only the first action would
// miss it. NaN needs its own case because it compares false with everything, and a plain test for
// zero or less would let it through.
TEST_F(AnimatedComponentServiceTest, BadConfigurationsAreRefusedWhenTheControllerIsBuilt) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::shared_ptr<AnimatedComponentConfig> config;
        TransformData spawn;
        const char* message;
    };
    const Case cases[] = {
        {"zero duration", Config({Move({0, 0, 1}, 1.0f), Move({0, 0, 1}, 0.0f)}), Spawn(),
         "Set valid duration!"},
        {"negative duration", Config({Move({0, 0, 1}, -1.0f)}), Spawn(), "Set valid duration!"},
        {"NaN duration", Config({Move({0, 0, 1}, nan)}), Spawn(), "Set valid duration!"},
        {"no actions", Config({}), Spawn(), "_config:TestSlide has no actions!"},
        {"spawn without scale", Config({Move({0, 0, 1}, 1.0f)}),
         TransformData(kSpawn, Quaternion::identity(), std::nullopt),
         "Should specify Position, Rotation and Scale of originalPositionData!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            _rig.Components->CreateController(c.config, c.spawn, _reference);
            // This records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "not refused";
        } catch (const GameException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // A refused config must not leave a half-built controller in the service's list, where
        // later steps would run it.
        EXPECT_TRUE(_rig.Components->Controllers().empty());
    }
}

// Play is not repeatable: a second call throws, and the controller keeps playing as before.
TEST_F(AnimatedComponentServiceTest, WrongStateChangesNameTheControllerAndItsState) {
    auto controller = Create(Config({Move({0, 0, 1}, 1.0f)}));
    _rig.Components->Play(controller);
    try {
        _rig.Components->Play(controller);
        FAIL() << "not refused";
    } catch (const GameException& e) {
        EXPECT_STREQ(
            e.what(),
            "Can set Playing EState of AnimatedComponentController only from Inited and Paused 'EState'! "
            "Current state:'Playing'");
    }
    EXPECT_EQ(controller->State(), IAnimatedComponentController::EState::Playing);
}

}  // namespace
