/*
 * Checks when track points start the paused animations of obstacles. A test puts a plane at a
 * distance along the track, adds points at a progress from 0 to 1 and runs fixed steps; the
 * service compares the plane's progress with the points and plays the obstacle of a point that is
 * reached. The outcome is read from the obstacle's state. The animation lasts 1 s, longer than the
 * few steps run, so a started one is still Playing when it is checked.
 */
#include "game/Scripts/TrackPoint/TrackPointService.h"

#include <gtest/gtest.h>

#include "game/Scripts/Airplane/Bots/PerlinNoiseBotPilot.h"
#include "game/Scripts/Airplane/Bots/SimpleAiBotPilot.h"
#include "game/Scripts/AnimatedComponent/MoveAction.h"
#include "tests/game/Obstacle/ObstacleTestRig.h"

namespace {

using namespace KalvoraGames::Zelvane;
using Engine::Quaternion;
using Engine::Vector3;
using EState = IAnimatedComponentController::EState;

// Stands in for the user's pilot: neither bot kind.
class UserPilot final : public AirplanePilot {
public:
    std::shared_ptr<IMovementModifiersAffector> MovementModifiersAffector() const override { return nullptr; }
    bool IsUser() const override { return true; }
    const std::string& DebugName() const override { return _name; }
    // The type is spelled out in full because the method has the same name, which hides the type
    // inside the class.
    std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> BotConfig() const override { return nullptr; }
    // The inputs stay at zero; the tests place the plane themselves through Traveled.
    float GetYaw() override { return 0.0f; }
    float GetAcceleration() override { return 0.0f; }

protected:
    void OnDispose() override {}

private:
    std::string _name = "User";
};

class TrackPointServiceTest : public ::testing::Test {
protected:
    // A paused obstacle animation that slides 10 units along z in 1 s.
    std::shared_ptr<IAnimatedComponentController> PausedObstacle() {
        auto move = std::make_shared<MoveAction>();
        move->Move = {0, 0, 10};
        auto config = std::make_shared<AnimatedComponentConfig>();
        config->Actions.push_back(move);
        auto controller = _rig.Components->CreateController(
            config, TransformData(Vector3::zero(), Quaternion::identity(), Vector3::one()),
            std::make_shared<TransformReference>());
        // Points call Play, which accepts a paused controller and refuses a playing one.
        _rig.Components->Pause(controller);
        return controller;
    }

    ObstacleTestRig::Rig _rig;  // track length 100
};

TEST_F(TrackPointServiceTest, AReactiveObstacleStartsWhenAPlanePassesItsTriggerPoint) {
    auto plane = _rig.AddPlane(std::make_shared<UserPilot>());
    auto obstacle = PausedObstacle();
    _rig.TrackPoints->AddPlayAnimationPoint(obstacle, 0.3f, true);

    // 29 of 100 is a progress of 0.29, short of 0.3; 30 gives 0.3, and a point counts as reached
    // when the progress equals it.
    plane->Physics->Traveled = 29.0f;
    _rig.Engine.RunFixedSteps(1);
    EXPECT_EQ(obstacle->State(), EState::Paused);

    plane->Physics->Traveled = 30.0f;  // exactly at the point
    _rig.Engine.RunFixedSteps(1);
    EXPECT_EQ(obstacle->State(), EState::Playing);
    ASSERT_TRUE(_rig.TrackPoints->TrackPoints().front()->IsReached());

    // The plane is still at the point and the paused obstacle could play again, so staying paused
    // comes from the point having been marked as reached.
    _rig.Components->Pause(obstacle);
    _rig.Engine.RunFixedSteps(3);
    EXPECT_EQ(obstacle->State(), EState::Paused) << "a point fires once";
}

TEST_F(TrackPointServiceTest, APlayerOnlyPointIgnoresNoiseBotsButNotRubberBandBots) {
    struct Case {
        const char* name;
        std::shared_ptr<IAirplanePilot> pilot;
        bool onlyPlayer;
        bool fires;
    };
    // The player-only flag shuts out the noise bot alone: a rubber-band bot fires such a point
    // just as the user does.
    const Case cases[] = {
        {"noise bot, player only", std::make_shared<PerlinNoiseBotPilot>(nullptr, 1), true, false},
        {"noise bot, every plane", std::make_shared<PerlinNoiseBotPilot>(nullptr, 2), false, true},
        {"rubber-band bot, player only",
         std::make_shared<SimpleAiBotPilot>(std::make_shared<SimpleAiBotConfig>(), 3), true, true},
        {"user, player only", std::make_shared<UserPilot>(), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old planes go and a new obstacle is made in each pass, so neither an earlier pilot
        // nor an earlier point can decide the result.
        _rig.Airplanes->Planes.clear();
        auto plane = _rig.AddPlane(c.pilot);
        plane->Physics->Traveled = 60.0f;
        auto obstacle = PausedObstacle();
        _rig.TrackPoints->AddPlayAnimationPoint(obstacle, 0.5f, c.onlyPlayer);
        _rig.Engine.RunFixedSteps(1);
        EXPECT_EQ(obstacle->State(), c.fires ? EState::Playing : EState::Paused);
    }
}

TEST_F(TrackPointServiceTest, PointsReachedTogetherFireInTheOrderAdded) {
    auto plane = _rig.AddPlane(std::make_shared<UserPilot>());
    plane->Physics->Traveled = 50.0f;
    std::vector<std::shared_ptr<IAnimatedComponentController>> obstacles;
    // With the plane at 0.5, one step fires the points at 0 and 0.5 together and leaves 0.9
    // waiting.
    for (float at : {0.0f, 0.5f, 0.9f}) {
        obstacles.push_back(PausedObstacle());
        _rig.TrackPoints->AddPlayAnimationPoint(obstacles.back(), at, false);
    }
    _rig.Engine.RunFixedSteps(1);
    EXPECT_EQ(obstacles[0]->State(), EState::Playing) << "a point at 0 fires in the first step";
    EXPECT_EQ(obstacles[1]->State(), EState::Playing);
    EXPECT_EQ(obstacles[2]->State(), EState::Paused);
}

TEST_F(TrackPointServiceTest, APointFiresWhenReachedWhateverTheOrderPointsWereAddedIn) {
    auto plane = _rig.AddPlane(std::make_shared<UserPilot>());
    plane->Physics->Traveled = 20.0f;
    auto far = PausedObstacle();
    // The plane is at 0.2. The point at 0.5 is added first and stays unreached, and it must not
    // block the point at 0.1 added after it.
    _rig.TrackPoints->AddPlayAnimationPoint(far, 0.5f, false);
    _rig.Engine.RunFixedSteps(1);
    auto near = PausedObstacle();
    _rig.TrackPoints->AddPlayAnimationPoint(near, 0.1f, false);
    _rig.Engine.RunFixedSteps(1);
    EXPECT_EQ(near->State(), EState::Playing) << "a point added below the others";
    EXPECT_EQ(far->State(), EState::Paused);

    plane->Physics->Traveled = 60.0f;
    _rig.Engine.RunFixedSteps(1);
    EXPECT_EQ(far->State(), EState::Playing) << "the next point once the lower one was reached";
}

TEST_F(TrackPointServiceTest, APointThatCannotPlayIsLoggedOnceAndNotRetried) {
    auto plane = _rig.AddPlane(std::make_shared<UserPilot>());
    plane->Physics->Traveled = 50.0f;
    auto playing = PausedObstacle();
    _rig.Components->Play(playing);  // Play on a playing controller is refused
    auto later = PausedObstacle();
    _rig.TrackPoints->AddPlayAnimationPoint(playing, 0.1f, false);
    _rig.TrackPoints->AddPlayAnimationPoint(later, 0.2f, false);

    // Both points lie behind the plane from the first step, so a retry would log again in later
    // steps; one line after five steps means that the failed point was given up at once.
    _rig.Engine.RunFixedSteps(5);
    const auto& lines = _rig.Engine.Console().Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const Engine::ConsoleLine& line) {
                                return line.message.find("could not play its animation") != std::string::npos;
                            }),
              1);
    EXPECT_EQ(later->State(), EState::Playing) << "the failure does not starve later points";
}

TEST_F(TrackPointServiceTest, APointWhoseObstacleWasRemovedFiresWithoutEffect) {
    auto plane = _rig.AddPlane(std::make_shared<UserPilot>());
    plane->Physics->Traveled = 50.0f;
    auto obstacle = PausedObstacle();
    _rig.TrackPoints->AddPlayAnimationPoint(obstacle, 0.1f, false);
    // The point was added before its obstacle is destroyed. It is still marked as reached, and the
    // disposed controller is not revived.
    _rig.Components->DestroyController(obstacle);
    _rig.Engine.RunFixedSteps(1);
    EXPECT_TRUE(_rig.TrackPoints->TrackPoints().front()->IsReached());
    EXPECT_EQ(obstacle->State(), EState::Disposed);
}

}  // namespace
