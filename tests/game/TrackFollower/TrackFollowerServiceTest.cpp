/*
 * Moves followers along a straight 100-unit spline and checks their position, progress and state
 * after a counted number of fixed steps. A follower is created for a transform reference, writes
 * nothing to it until Play, then advances with the steps and ends as Finished or, if it is
 * destroyed on finish, Disposed. One step lasts 0.02 s, so the usual speed of 10 covers 0.2 units,
 * or 0.002 of the spline, per step.
 */
#include "game/Scripts/TrackFollower/TrackFollowerService.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Motion/Spline.h"
#include "game/Scripts/GameException.h"
#include "tests/game/Obstacle/ObstacleTestRig.h"

namespace {

using namespace KalvoraGames::Zelvane;
using Engine::Vector2;
using Engine::Vector3;
using EState = ITrackFollowerController::EState;

class TrackFollowerServiceTest : public ::testing::Test {
protected:
    TrackFollowerServiceTest() {
        _splineObject = Engine::SceneObject::Create("Track");
        _spline = _splineObject->AddComponent<Engine::Spline>();
        // A straight line of 100 units along z.
        _spline->SetPoints({Engine::SplinePoint{{0, 0, 0}}, Engine::SplinePoint{{0, 0, 50}},
                            Engine::SplinePoint{{0, 0, 100}}});
    }

    // By default the service drops the follower when it finishes; a test that needs it afterwards
    // passes false.
    TrackFollowerData Data(Vector2 range, float speed = 10.0f, bool destroyOnFinish = true) {
        TrackFollowerData data;
        data.Spline = Engine::Ref<Engine::Spline>(_spline);
        data.SplineRange = range;
        data.MoveSpeed = speed;
        data.SplineOffsetX = 2.0f;
        data.IsDestroyOnFinish = destroyOnFinish;
        return data;
    }

    ObstacleTestRig::Rig _rig;
    std::shared_ptr<Engine::SceneObject> _splineObject;
    Engine::Spline* _spline = nullptr;
    std::shared_ptr<TransformReference> _reference = std::make_shared<TransformReference>();
};

TEST_F(TrackFollowerServiceTest, APlayingFollowerTravelsAtItsSpeedWithItsSideOffset) {
    auto follower = _rig.Followers->CreateController(_reference, Data({0.1f, 1.0f}));
    _rig.Engine.RunFixedSteps(3);
    EXPECT_EQ(_reference->Position(), Vector3::zero()) << "nothing is written before it plays";

    _rig.Followers->Play(follower);
    const struct {
        int steps;
        float z;
    } cases[] = {{1, 10.2f}, {49, 20.0f}, {100, 40.0f}};
    // The steps add up over the cases: from z = 10, 1 step gives 10.2, 50 steps give 20 and 150
    // give 40.
    for (const auto& c : cases) {
        _rig.Engine.RunFixedSteps(c.steps);
        EXPECT_NEAR(_reference->Position().x, 2.0f, 1e-3f) << "offset along the sample's right";
        EXPECT_NEAR(_reference->Position().z, c.z, 1e-2f);
    }
}

TEST_F(TrackFollowerServiceTest, AFollowerFinishesAtItsEndProgress) {
    auto kept = _rig.Followers->CreateController(_reference, Data({0.4f, 0.5f}, 10.0f, false));
    auto dropped =
        _rig.Followers->CreateController(std::make_shared<TransformReference>(), Data({0.4f, 0.5f}));
    _rig.Followers->Play(kept);
    _rig.Followers->Play(dropped);
    // From 0.4 to 0.5 is 10 units, so 50 steps of 0.2 reach the end; the 0.3 tolerance leaves room
    // for one step of overshoot.
    _rig.Engine.RunFixedSteps(50);

    EXPECT_EQ(kept->State(), EState::Finished);
    EXPECT_NEAR(_reference->Position().z, 50.0f, 0.3f) << "stops at the first step at or past 0.5";
    EXPECT_EQ(dropped->State(), EState::Disposed);
    ASSERT_EQ(_rig.Followers->Controllers().size(), 1u)
        << "only the follower that is destroyed on finish goes";

    try {
        _rig.Followers->Play(kept);
        FAIL() << "not refused";
    } catch (const GameException& e) {
        EXPECT_STREQ(
            e.what(),
            "Can set Playing EState of TrackFollowerController only from Inited and Paused 'EState'! "
            "Current state:'Finished'");
    }
}

TEST_F(TrackFollowerServiceTest, ReachingTheSplineEndFinishesWithProgressOneAndMovesOutOfSight) {
    // The end progress of 2.0 lies beyond the spline, so the spline's own end is what finishes the
    // follower: 5 units take 25 of the 30 steps.
    auto follower = _rig.Followers->CreateController(_reference, Data({0.95f, 2.0f}));
    // The raw pointer is read after the service has dropped the controller, so follower has to
    // stay in scope to keep it alive.
    auto* typed = _rig.Followers->Controllers().front().get();
    _rig.Followers->Play(follower);
    _rig.Engine.RunFixedSteps(30);
    EXPECT_DOUBLE_EQ(typed->CurrentSplinePercent(), 1.0);
    EXPECT_EQ(_reference->Position(), TrackFollowerController::kOutOfSightPosition);
    EXPECT_TRUE(_rig.Followers->Controllers().empty());
}

TEST_F(TrackFollowerServiceTest, APausedFollowerKeepsItsProgressAndResumesFromIt) {
    auto follower = _rig.Followers->CreateController(_reference, Data({0.0f, 1.0f}));
    _rig.Followers->Play(follower);
    _rig.Engine.RunFixedSteps(10);
    _rig.Followers->Pause(follower);
    // These ten steps must add nothing: 10 steps give 2.0, and 10 more after the pause give 4.0,
    // not 6.0.
    _rig.Engine.RunFixedSteps(10);
    EXPECT_NEAR(_reference->Position().z, 2.0f, 1e-2f);
    _rig.Followers->Play(follower);
    _rig.Engine.RunFixedSteps(10);
    EXPECT_NEAR(_reference->Position().z, 4.0f, 1e-2f);
}

TEST_F(TrackFollowerServiceTest, TheSplineLengthIsMeasuredOnce) {
    auto follower = _rig.Followers->CreateController(_reference, Data({0.0f, 1.0f}));
    _rig.Followers->Play(follower);
    _rig.Engine.RunFixedSteps(1);
    // The spline doubles to 200 after the first step. With the old length, 50 steps of 0.002 give
    // 0.1; measuring again would give 0.002 + 49 * 0.001 = 0.051.
    _spline->SetPoints(
        {Engine::SplinePoint{{0, 0, 0}}, Engine::SplinePoint{{0, 0, 100}}, Engine::SplinePoint{{0, 0, 200}}});
    _rig.Engine.RunFixedSteps(49);
    EXPECT_NEAR(_rig.Followers->Controllers().front()->CurrentSplinePercent(), 0.1, 1e-4)
        << "the speed ratio of the first step stays";
}

TEST_F(TrackFollowerServiceTest, AStartProgressOutsideTheSplineIsRefusedAtCreation) {
    // NaN is in the list because ordering comparisons with it are false, so a check for below 0 or
    // above 1 alone would let it through.
    for (const float start : {-0.1f, 1.5f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(start);
        EXPECT_THROW(_rig.Followers->CreateController(_reference, Data({start, 1.0f})), GameException);
    }
    TrackFollowerData noSpline = Data({0.0f, 1.0f});
    noSpline.Spline = nullptr;
    EXPECT_THROW(_rig.Followers->CreateController(_reference, noSpline), GameException);
    EXPECT_TRUE(_rig.Followers->Controllers().empty());
}

TEST_F(TrackFollowerServiceTest, AFollowerTheServiceNoLongerHoldsIsIgnored) {
    auto follower = _rig.Followers->CreateController(_reference, Data({0.0f, 1.0f}));
    _rig.Followers->DestroyController(follower);
    // Play throws for a held follower in the wrong state, as the Finished one above shows. For a
    // follower the service has let go the call does nothing, so a caller may keep an old handle.
    EXPECT_NO_THROW(_rig.Followers->Play(follower));
    EXPECT_NO_THROW(_rig.Followers->Pause(follower));
    EXPECT_EQ(follower->State(), EState::Disposed);
}

}  // namespace
