// The authored levels as a race uses them: the camera rig of each level scene and the reach of
// every obstacle of its level design.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Motion/Spline.h"
#include "engine/Motion/SplineSample.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Rendering/CameraBrain.h"
#include "engine/Rendering/VirtualCamera.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/AnimatedComponent/IAnimatedComponentService.h"
#include "game/Scripts/AnimatedTransform/IAnimatedTransformService.h"
#include "game/Scripts/Game/GameplayCamera/EVirtualCameraKey.h"
#include "game/Scripts/Game/GameplayCamera/IVirtualCameraKeyValueRepository.h"
#include "game/Scripts/Game/GameplayCamera/IVirtualCameraService.h"
#include "game/Scripts/LevelDesign/LevelObstacle.h"
#include "game/Scripts/Obstacle/Physics/ObstaclePhysicsLayout.h"
#include "game/Scripts/Track/TrackService.h"
#include "game/Scripts/TrackFollower/ITrackFollowerService.h"
#include "tests/support/RaceHarness.h"

namespace {

using namespace KalvoraGames::Zelvane;

constexpr int kSeed = 3;
// Half the height of a plane's obstacle trigger (content/prefabs/planes/AirplaneObstacles_*).
constexpr float kPlaneHalfHeight = 1.0f;

class LevelContentTest : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Levels, LevelContentTest, ::testing::Values("Level_001", "Level_002", "Level_003"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(LevelContentTest, EachKeysCameraBecomesTheBrainsLiveCamera) {
    Testing::RaceHarness race({GetParam(), 0, kSeed, true});
    auto cameras = race.LevelScope->Resolve<IVirtualCameraService>();
    auto* brain = race.LevelScope->Resolve<IVirtualCameraKeyValueRepository>()->GetVirtualCameraBrain();
    ASSERT_NE(brain, nullptr);
    for (const auto key : {EVirtualCameraKey::Game, EVirtualCameraKey::PostGame, EVirtualCameraKey::Death,
                           EVirtualCameraKey::Lobby}) {
        auto* camera = cameras->EnableCameraByKey(key, true);
        race.Engine.RunFrames(1);
        EXPECT_TRUE(camera->isActiveAndEnabled()) << ToString(key);
        EXPECT_EQ(brain->ActiveVirtualCamera(), camera) << ToString(key) << " is not the live camera";
    }
}

// The race's chase camera after two seconds of a race with a finger held: behind the player
// along its flight and above it, at a chase distance, looking ahead along the track, and the
// camera the brain shows.
TEST_P(LevelContentTest, TheChaseCameraEndsBehindAndAboveThePlayer) {
    Testing::RaceHarness race({GetParam(), 0, kSeed, true});
    race.StartRace();
    for (int step = 0; step < 100; ++step) {
        race.SetFinger(0.5f);
        race.StepFixed();
    }
    Engine::VirtualCamera* game = nullptr;
    ASSERT_TRUE(
        race.LevelScope->Resolve<IVirtualCameraService>()->TryGetCameraByKey(EVirtualCameraKey::Game, game));
    auto* brain = race.LevelScope->Resolve<IVirtualCameraKeyValueRepository>()->GetVirtualCameraBrain();
    ASSERT_EQ(brain->ActiveVirtualCamera(), game);

    const auto plane = race.User->TransformReference()->Position();
    const auto forward = race.User->SpeedReference()->WorldSpeedDirection().Current().normalized();
    for (const auto& [what, position] :
         {std::pair{"the Game camera", game->transform().position()},
          std::pair{"the brain's output", brain->CurrentCameraState().position}}) {
        const auto offset = position - plane;
        EXPECT_LT(Engine::Vector3::Dot(offset, forward), -10.0f) << what << " is not behind the player";
        EXPECT_GT(offset.y, 3.0f) << what << " is not above the player";
        EXPECT_LT(offset.magnitude(), 40.0f) << what << " is too far from the player";
    }
    // The camera keeps the player in view but looks past it, at the track ahead: less steeply
    // down than the line to the player.
    const auto view = game->transform().forward();
    const auto toPlane = (plane - game->transform().position()).normalized();
    EXPECT_GT(Engine::Vector3::Dot(view, toPlane), 0.9f) << "the player is out of view";
    EXPECT_GT(view.y, toPlane.y + 0.2f) << "the camera looks at the player, not ahead along the track";
}

// Lowest and highest world height of an obstacle's colliders.
std::pair<float, float> HeightRange(const Engine::SceneObject& physics) {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const auto* box : physics.GetComponents<Engine::BoxCollider>()) {
        const auto half = box->size() * 0.5f;
        for (int corner = 0; corner < 8; ++corner) {
            const Engine::Vector3 local(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                        corner & 4 ? half.z : -half.z);
            const float y = physics.transform().TransformPoint(box->center() + local).y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    return {low, high};
}

// Every obstacle, its animation played from the start of the race (a reactive one as if the
// player had reached its trigger), spans the whole height of a plane flying beside it (the
// track's height there) at some step of the first ten seconds: grazing it is not enough.
TEST_P(LevelContentTest, EveryObstacleReachesThePlanesFlightHeight) {
    Testing::RaceHarness race({GetParam(), 0, kSeed, true});
    race.StartRace();
    const auto& obstacles = race.Obstacles();
    ASSERT_FALSE(obstacles.empty());
    auto transforms = race.LevelScope->Resolve<IAnimatedTransformService>();
    auto components = race.LevelScope->Resolve<IAnimatedComponentService>();
    auto followers = race.LevelScope->Resolve<ITrackFollowerService>();
    for (const auto& obstacle : obstacles) {
        if (obstacle.AnimatedTransform &&
            obstacle.AnimatedTransform->State() == IAnimatedTransformController::EState::Paused) {
            transforms->Play(obstacle.AnimatedTransform);
        }
        if (obstacle.AnimatedComponent &&
            obstacle.AnimatedComponent->State() == IAnimatedComponentController::EState::Paused) {
            components->Play(obstacle.AnimatedComponent);
        }
        if (obstacle.TrackFollower &&
            obstacle.TrackFollower->State() == ITrackFollowerController::EState::Paused) {
            followers->Play(obstacle.TrackFollower);
        }
    }
    std::vector<float> closest(obstacles.size(), std::numeric_limits<float>::max());
    Engine::SplineSample sample;
    for (int step = 0; step < 500; ++step) {
        race.StepFixed();
        for (std::size_t i = 0; i < obstacles.size(); ++i) {
            auto* layout = obstacles[i].Source->ObstaclePhysicsLayout.Get();
            ASSERT_NE(layout, nullptr);
            const auto& physics = layout->sceneObject();
            race.Track->SplineComponent()->Project(physics.transform().position(), sample);
            const auto [low, high] = HeightRange(physics);
            const float flight = sample.position.y;
            const float shortBy =
                std::max({low - (flight - kPlaneHalfHeight), (flight + kPlaneHalfHeight) - high, 0.0f});
            closest[i] = std::min(closest[i], shortBy);
        }
    }
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        EXPECT_EQ(closest[i], 0.0f) << obstacles[i].Source->sceneObject().name() << " stays " << closest[i]
                                    << " units short of a plane's height band";
    }
}

}  // namespace
