#include "app/RaceSteering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/CrashWatch.h"
#include "engine/Loop/Time.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/Airplane/IAirplanePhysicsController.h"
#include "game/Scripts/Misc/SharedConstants.h"
#include "game/Scripts/Track/TrackService.h"
#include "tests/support/RaceHarness.h"
#include "tests/support/TestEngine.h"

namespace RaceSteeringTests {

using App::RaceSteering;

// A straight track along +z, 60 units wide: its right is +x.
class StraightTrack : public ::testing::Test {
protected:
    void SetUp() override {
        object = Engine::SceneObject::Create("Track");
        spline = object->AddComponent<Engine::Spline>();
        spline->SetPoints({{{0, 0, 0}, 60.0f}, {{0, 0, 500}, 60.0f}, {{0, 0, 1000}, 60.0f}});
    }

    Testing::TestEngine engine;
    std::shared_ptr<Engine::SceneObject> object;
    Engine::Spline* spline = nullptr;
};

struct ObstacleCase {
    const char* what;
    std::vector<RaceSteering::Obstacle> obstacles;
    float laneFrom, laneTo;  // where the chosen lane must be
};

TEST_F(StraightTrack, TheLaneLeavesTheObstaclesAheadAndKeepsToTheCentreOtherwise) {
    const ObstacleCase cases[] = {
        {"nothing ahead", {}, 0.5f, 0.5f},
        {"on the centre line ahead", {{{0, 0, 80}, 5.0f}}, 0.0f, 0.5f - 11.0f / 60.0f},
        {"left of the centre ahead", {{{-15, 0, 80}, 5.0f}}, 0.5f, 0.5f},
        {"behind the camera", {{{0, 0, -20}, 5.0f}}, 0.5f, 0.5f},
        {"beyond the look-ahead", {{{0, 0, 400}, 5.0f}}, 0.5f, 0.5f},
        {"a wall with a gap on the right",
         {{{-20, 0, 80}, 5.0f}, {{-8, 0, 80}, 5.0f}, {{4, 0, 80}, 5.0f}},
         (4.0f + 11.0f) / 60.0f + 0.5f,
         1.0f},
    };
    for (const auto& [what, obstacles, from, to] : cases) {
        RaceSteering steering;
        steering.Decide({0, 5, 0}, *spline, obstacles);
        EXPECT_GE(steering.Lane(), from - 1e-4f) << what;
        EXPECT_LE(steering.Lane(), to + 1e-4f) << what;
    }
}

TEST_F(StraightTrack, AMovingObstacleBlocksEveryPlaceItHasBeenSeenAcrossTheTrack) {
    // A rock sliding from the left of the centre line to its right and back: the way round it
    // is where it has never been, not beside where it is now.
    static const int rock = 0;
    const float seenAt[] = {-25.0f, -10.0f, 5.0f, -10.0f, -25.0f};
    RaceSteering steering;
    for (const float x : seenAt) {
        steering.Decide({0, 5, 0}, *spline, {{{x, 0, 80}, 5.0f, &rock}});
        if (x > 0.0f) {
            EXPECT_GT(steering.Lane(), 0.5f + (5.0f + 11.0f) / 60.0f) << "seen at " << x;
        }
    }
    EXPECT_GT(steering.Lane(), 0.5f + (5.0f + 11.0f) / 60.0f) << "back on the left";
    // A new race forgets it.
    steering.Reset();
    steering.Decide({0, 5, 0}, *spline, {{{-25, 0, 80}, 5.0f, &rock}});
    EXPECT_FLOAT_EQ(steering.Lane(), 0.5f);
}

TEST_F(StraightTrack, AnObstacleIsSeenWhereItIsNowAlongTheTrackAndOnTheTrackGiven) {
    static const int gate = 0;
    RaceSteering steering;
    steering.Decide({0, 5, 0}, *spline, {{{0, 0, 400}, 5.0f, &gate}});
    EXPECT_FLOAT_EQ(steering.Lane(), 0.5f) << "beyond the look-ahead";
    steering.Decide({0, 5, 0}, *spline, {{{0, 0, 80}, 5.0f, &gate}});
    EXPECT_LT(steering.Lane(), 0.5f - 11.0f / 60.0f) << "come near";

    // The same point, behind the camera on another track, then ahead on this one.
    auto other = Engine::SceneObject::Create("Other");
    auto* longer = other->AddComponent<Engine::Spline>();
    longer->SetPoints({{{0, 0, -1000}, 60.0f}, {{0, 0, 0}, 60.0f}, {{0, 0, 500}, 60.0f}});
    RaceSteering fresh;
    fresh.Decide({0, 5, 300}, *longer, {{{0, 0, 80}, 5.0f, &gate}});
    EXPECT_FLOAT_EQ(fresh.Lane(), 0.5f) << "behind on the other track";
    fresh.Decide({0, 5, 0}, *spline, {{{0, 0, 80}, 5.0f, &gate}});
    EXPECT_LT(fresh.Lane(), 0.5f - 11.0f / 60.0f) << "ahead on this one";
}

TEST_F(StraightTrack, TheFingerNamesTheLaneWithinTheDeadBands) {
    EXPECT_FLOAT_EQ(RaceSteering::FingerFraction(0.0f), 0.1f);
    EXPECT_FLOAT_EQ(RaceSteering::FingerFraction(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(RaceSteering::FingerFraction(1.0f), 0.9f);
    EXPECT_FLOAT_EQ(RaceSteering::FingerFraction(2.0f), 0.9f);
}

TEST_F(StraightTrack, ObstaclesAreTheActiveCollidersOfTheObstacleLayer) {
    auto make = [](const char* name, int layer, Engine::Vector3 position) {
        auto obstacle = Engine::SceneObject::Create(name);
        obstacle->SetLayer(layer);
        obstacle->transform().SetPosition(position);
        obstacle->transform().SetLocalScale({2, 2, 2});
        obstacle->AddComponent<Engine::SphereCollider>()->SetRadius(3.0f);
        return obstacle;
    };
    auto rock = make("Rock", KalvoraGames::Zelvane::SharedConstants::Layers::LevelObstacle, {1, 2, 3});
    auto wall = make("Wall", KalvoraGames::Zelvane::SharedConstants::Layers::AirplaneMovement, {0, 0, 0});
    auto hidden = make("Hidden", KalvoraGames::Zelvane::SharedConstants::Layers::LevelObstacle, {0, 0, 0});
    hidden->SetActive(false);
    const auto found = RaceSteering::FindObstacles();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].position, Engine::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(found[0].radius, 6.0f);
    EXPECT_EQ(found[0].id, rock->GetComponent<Engine::SphereCollider>());
}

struct Flight {
    bool userFinished = false;
    int userDeaths = 0;
    int crashesSeen = 0;
};

// Level_001 with its obstacles and ten bots, the player steered by RaceSteering from the
// level's camera (or held on the centre line), looking every third step as the driver does.
Flight Fly(bool steer) {
    Testing::RaceHarness race({"Level_001", 10, 3});
    race.StartRace();
    RaceSteering steering;
    App::CrashWatch watch;
    // The camera the driver looks through (previews have cameras of their own).
    const auto* camera = Engine::Camera::main() != nullptr ? Engine::Camera::main()
                                                           : Engine::FindObjectOfType<Engine::Camera>();
    EXPECT_NE(camera, nullptr);
    auto obstacles = RaceSteering::FindObstacles();
    constexpr int kMostSteps = 150 * 50;
    for (int step = 0; step < kMostSteps && !race.AllDone(); ++step) {
        if (step % 3 == 0) {
            const Engine::Vector3 at = camera->transform().position();
            watch.Look(at, Engine::Time::time());
            if (step % 12 == 0) {
                obstacles = RaceSteering::FindObstacles();
            }
            race.SetFinger(steer ? steering.Decide(at, *race.Track->SplineComponent(), obstacles) : 0.5f);
        }
        race.StepFixed();
    }
    Flight flight;
    for (const auto& finish : race.Finishes) {
        flight.userFinished = flight.userFinished || finish.IsUser;
    }
    flight.userDeaths = race.UserDeaths;
    flight.crashesSeen = watch.Crashes();
    return flight;
}

TEST(RaceSteeringFlightTest, TheSteeredPlayerFinishesCrashingLessThanAFingerHeldOnTheCentre) {
    // The rock near 2070 units slides across the left half of the track every 4 s; the
    // centred finger meets it at the same moment of its slide after every rebuild (the flight
    // from the checkpoint and the death pause take two of its slides).
    const Flight steered = Fly(true);
    const Flight centred = Fly(false);
    EXPECT_TRUE(steered.userFinished);
    EXPECT_LT(steered.userDeaths, centred.userDeaths)
        << "steered " << steered.userDeaths << ", centred " << centred.userDeaths;
    // What the camera showed is what happened.
    EXPECT_EQ(steered.crashesSeen, steered.userDeaths);
    EXPECT_EQ(centred.crashesSeen, centred.userDeaths);
}

}  // namespace RaceSteeringTests
