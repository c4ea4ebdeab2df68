/*
 * Drives the airplane service through the life of a race: planes are created with their parts,
 * placed on start points or restored from saved data, crash, and are disposed. Creation looks up
 * the config rows, then makes the physics pair, then the sound, and the tests check that a failure
 * at one stage leaves nothing of the earlier ones behind. Contacts are only collected when they
 * happen and become crash events in the next fixed step of the game loop, so a crash test has to
 * run that step to see a result.
 */
#include "game/Scripts/Airplane/AirplaneService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Motion/Random.h"
#include "game/Scripts/CheckPoint/ICheckPointService.h"
#include "tests/game/Airplane/AirplaneTestRig.h"

namespace {

using namespace KalvoraGames::Zelvane;
using AirplaneTestRig::Rig;

// The test framework builds a new fixture for each test, so every test begins with its own rig and
// no planes.
class AirplaneServiceTest : public ::testing::Test {
protected:
    Rig _rig;
};

TEST_F(AirplaneServiceTest, CreatesAPlaneWithItsPartsAndKeepsCreationOrder) {
    const auto bot = _rig.AddPlane(2, false);
    const auto user = _rig.AddPlane(1, true);

    // The copy follows creation order, not player ids: plane 2 was made first and stays first.
    EXPECT_EQ(_rig.Airplanes->GetAirplanesCollectionCopy(),
              (std::vector<std::shared_ptr<IAirplaneLogic>>{bot, user}));
    EXPECT_EQ(_rig.Airplanes->UserPlayer(), user);
    EXPECT_EQ(user->AirplanePilot()->CurrentAirplane(), user) << "the pilot learns its plane";
    EXPECT_EQ(user->AirplanePilot()->AirplaneService(), _rig.Airplanes);
    EXPECT_EQ(user->State(), EAirplaneLogicState::Inited);
    EXPECT_EQ(_rig.Views->Calls, (std::vector<std::string>{"view 2 Bot", "view 1 User"}));
    EXPECT_EQ(_rig.Sounds->Live, 2);
    EXPECT_TRUE(_rig.Engine.Console().Contains("AirplaneLogic: 1 User just created"));
}

TEST_F(AirplaneServiceTest, UserPlayerIsTheFirstUserPlaneOrNone) {
    EXPECT_EQ(_rig.Airplanes->UserPlayer(), nullptr);
    _rig.AddPlane(1, false);
    const auto firstUser = _rig.AddPlane(2, true);
    _rig.AddPlane(3, true);
    EXPECT_EQ(_rig.Airplanes->UserPlayer(), firstUser);
}

TEST_F(AirplaneServiceTest, AMissingRowStopsCreationBeforeAnythingIsMade) {
    // The physics row exists and only the view row is unknown. With Created at 0 below, this shows
    // that the view row is looked up before the physics pair is made.
    const AirplaneConfigId unknownView(AirplaneViewConfigId("nope"), AirplanePhysConfigId("phys_a"));
    auto pilot = std::make_shared<AirplaneTestRig::FakePilot>(false);

    EXPECT_THROW(_rig.Airplanes->CreateLogic(PlayerUniqueId(5), unknownView, pilot, nullptr), GameException);

    EXPECT_EQ(_rig.Physics->Created, 0) << "no physics pair is left for the pipeline to step";
    EXPECT_EQ(_rig.Sounds->Live, 0);
    EXPECT_TRUE(_rig.Airplanes->GetAirplanesInner().empty());
    EXPECT_TRUE(
        _rig.Engine.Console().Contains("AirplaneViewConfig for 'view nope phys phys_a' wasn't found!"));
}

TEST_F(AirplaneServiceTest, AFailureAfterThePhysicsPairDisposesThePair) {
    // Makes the sound controller throw once, at a point where the physics pair already exists and
    // has to be taken back.
    _rig.Sounds->FailNext = true;
    EXPECT_THROW(_rig.AddPlane(1, true), GameException);
    EXPECT_TRUE(_rig.Physics->Live.empty());
    EXPECT_TRUE(_rig.Airplanes->GetAirplanesInner().empty());
}

TEST_F(AirplaneServiceTest, CachesThePlanesFourTemplatesInOrder) {
    auto task = _rig.Airplanes->CacheTemplatesAsync(AirplaneTestRig::kPlane);
    ASSERT_TRUE(task.IsCompleted());
    // One request carries all four keys, the two of the physics row before the two of the view
    // row.
    ASSERT_EQ(_rig.Pool->CachedKeys.size(), 1u);
    EXPECT_EQ(_rig.Pool->CachedKeys[0],
              (std::vector<std::string>{"movement_key", "obstacle_key", "view_key", "model_key"}));
}

TEST_F(AirplaneServiceTest, DisposeLogicTearsThePlaneDownOnce) {
    const auto plane = _rig.AddPlane(1, false);
    _rig.Airplanes->DisposeLogic(plane);
    // The second call for the same plane has to do nothing; the log line counted below would
    // otherwise appear twice.
    _rig.Airplanes->DisposeLogic(plane);

    EXPECT_TRUE(_rig.Airplanes->GetAirplanesInner().empty());
    EXPECT_EQ(plane->State(), EAirplaneLogicState::Disposed);
    EXPECT_TRUE(_rig.Physics->Live.empty());
    // Entry 0 is the creation of the view. The fake notes the plane's state during the call, which
    // makes the order of the teardown visible.
    EXPECT_EQ(_rig.Views->Calls.at(1), "disposed 1 inited") << "the view goes while the plane is still alive";
    const auto messages = _rig.Engine.Console().Messages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& line) {
                                return line.find("AirplaneLogic: 1 Bot just disposed") != std::string::npos;
                            }),
              1);
}

TEST_F(AirplaneServiceTest, PlacesTheUserOnTheUserPointAndBotsOnDistinctBotPoints) {
    // The flag marks the user's point. The fake physics takes z over as Traveled, so the points
    // can be told apart afterwards by the distances 5, 1, 2 and 3.
    _rig.Track->StartPoints = {{true, {0.0f, 0.0f, 5.0f}},
                               {false, {-10.0f, 0.0f, 1.0f}},
                               {false, {0.0f, 0.0f, 2.0f}},
                               {false, {10.0f, 0.0f, 3.0f}}};
    const auto user = _rig.AddPlane(1, true);
    const std::vector<std::shared_ptr<IAirplaneLogic>> bots{_rig.AddPlane(2, false), _rig.AddPlane(3, false),
                                                            _rig.AddPlane(4, false)};
    std::set<std::vector<float>> seenOrders;
    // Several seeds are tried because a single shuffle may happen to keep the listed order. Each
    // round must use every bot point once, and over the six rounds more than one order must turn
    // up.
    for (int seed = 0; seed < 6; ++seed) {
        Engine::Random::InitState(seed);
        _rig.Airplanes->ResetAirplanesToStartTrackPositions();

        EXPECT_FLOAT_EQ(_rig.PhysicsOf(user).Traveled, 5.0f);
        std::vector<float> botDistances;
        for (const auto& bot : bots) {
            botDistances.push_back(_rig.PhysicsOf(bot).Traveled);
            EXPECT_FALSE(_rig.PhysicsOf(bot).LastResetVelocity.has_value()) << "planes start at base speed";
        }
        // Compared as sets, so the order doesn't matter; two bots on one point would leave fewer
        // than three values.
        EXPECT_EQ(std::set<float>(botDistances.begin(), botDistances.end()),
                  (std::set<float>{1.0f, 2.0f, 3.0f}));
        seenOrders.insert(botDistances);
    }
    EXPECT_GT(seenOrders.size(), 1u) << "the bot points are shuffled";
}

TEST_F(AirplaneServiceTest, TooFewStartPointsAssertsAndLeavesTheRestInPlace) {
    // One point for two bots: the first bot takes it and the second is not reset at all, so it
    // keeps its pose and doesn't share the point. The shortage is logged and not thrown.
    _rig.Track->StartPoints = {{false, {1.0f, 0.0f, 7.0f}}};
    const auto first = _rig.AddPlane(1, false);
    const auto second = _rig.AddPlane(2, false);
    _rig.Airplanes->ResetAirplanesToStartTrackPositions();
    EXPECT_FLOAT_EQ(_rig.PhysicsOf(first).Traveled, 7.0f);
    EXPECT_EQ(_rig.PhysicsOf(second).ResetCount, 0);
    EXPECT_TRUE(_rig.Engine.Console().Contains(": ASSERTED: "));
}

TEST_F(AirplaneServiceTest, RestoresPlanesFromCheckpointItemsByPlayerId) {
    const auto user = _rig.AddPlane(1, true);
    const auto bot = _rig.AddPlane(2, false);
    // The items come in the opposite order to the planes, so matching them by position in the list
    // would swap the two poses.
    const std::vector<CheckPointSaveDataItem> items{
        {AirplaneLogicSaveData(AirplaneTestRig::kPlane, PlayerUniqueId(2), {3.0f, 0.0f, 40.0f},
                               Engine::Vector3{0, 0, 9}),
         PilotSaveData(false, nullptr)},
        {AirplaneLogicSaveData(AirplaneTestRig::kPlane, PlayerUniqueId(1), {-2.0f, 0.0f, 50.0f},
                               std::nullopt),
         PilotSaveData(true, nullptr)}};

    _rig.Airplanes->SetSimulationBySaveData(items);

    EXPECT_FLOAT_EQ(_rig.PhysicsOf(bot).Traveled, 40.0f);
    EXPECT_FLOAT_EQ(_rig.PhysicsOf(bot).Side, 3.0f);
    EXPECT_EQ(_rig.PhysicsOf(bot).LastResetVelocity, (Engine::Vector3{0, 0, 9}));
    EXPECT_FLOAT_EQ(_rig.PhysicsOf(user).Traveled, 50.0f);
    // No frame or fixed step runs in this test, so the restore itself has to move the drawn pose;
    // interpolation gets no chance to catch up.
    EXPECT_EQ(user->InterpolatedTransformReference()->Position(), (Engine::Vector3{-2.0f, 0.0f, 50.0f}))
        << "the drawn pose jumps to the restored pose";

    AirplaneLogicSaveData saved;
    user->SaveData(saved);
    EXPECT_EQ(saved.PlayerId, PlayerUniqueId(1));
    EXPECT_EQ(saved.MovementPosition, (Engine::Vector3{-2.0f, 0.0f, 50.0f}));
    // The user was restored without a velocity, yet saving fills one in.
    EXPECT_TRUE(saved.MovementVelocity.has_value());
}

TEST_F(AirplaneServiceTest, RestoreWithAnUnknownPlayerThrowsAfterApplyingEarlierItems) {
    const auto user = _rig.AddPlane(1, true);
    // Player 1 exists and comes first, player 9 doesn't exist. Items are applied one by one and
    // not checked beforehand, so a failed restore is not undone: the user already stands at 30
    // when the error comes.
    const std::vector<CheckPointSaveDataItem> items{
        {AirplaneLogicSaveData(AirplaneTestRig::kPlane, PlayerUniqueId(1), {0.0f, 0.0f, 30.0f}, std::nullopt),
         {}},
        {AirplaneLogicSaveData(AirplaneTestRig::kPlane, PlayerUniqueId(9), {0.0f, 0.0f, 10.0f}, std::nullopt),
         {}}};
    try {
        _rig.Airplanes->SetSimulationBySaveData(items);
        FAIL() << "expected GameException";
    } catch (const GameException& error) {
        EXPECT_STREQ(error.what(), "not found PlayerId: 9");
    }
    EXPECT_FLOAT_EQ(_rig.PhysicsOf(user).Traveled, 30.0f);
}

TEST_F(AirplaneServiceTest, IsFinishReachedAtExactlyTheTrackLength) {
    const auto plane = _rig.AddPlane(1, false);
    _rig.Track->Length = 500.0;
    _rig.PhysicsOf(plane).Traveled = 499.9f;
    EXPECT_FALSE(_rig.Airplanes->IsFinishReached(*plane));
    // A float holds 500 exactly, so this tests equality itself: reaching the length counts as
    // finished, while 499.9 does not.
    _rig.PhysicsOf(plane).Traveled = 500.0f;
    EXPECT_TRUE(_rig.Airplanes->IsFinishReached(*plane));
}

TEST_F(AirplaneServiceTest, StartAndFinishGameRaiseAndRemoveWallsAndFinishDisposesPlanes) {
    _rig.AddPlane(1, true);
    _rig.Airplanes->StartGame();
    // The fake adds two walls for each CreateWalls call, so 2 means one call.
    EXPECT_EQ(_rig.Physics->Walls, 2);
    _rig.Airplanes->FinishGame();
    EXPECT_EQ(_rig.Physics->Walls, 0);
    EXPECT_TRUE(_rig.Airplanes->GetAirplanesInner().empty());
}

class AirplaneServiceCrashTest : public AirplaneServiceTest {
protected:
    void SetUp() override {
        // Has to be set before a plane is added, because the fake reads it when it makes each
        // physics pair.
        _rig.Physics->WithObstacleBodies = true;
        _obstacleObject = Engine::SceneObject::Create("Rock", nullptr);
        // Far from the planes, so only the contacts the tests report count.
        _obstacleObject->transform().SetPosition({1000.0f, 0.0f, 0.0f});
        auto* rock = _obstacleObject->AddComponent<Engine::BoxCollider>();
        _rock = rock;
        _obstacle = _rig.Registry->CreateCollidable(CollisionRegistry::ECollidableType::Obstacle, {rock});
        // Notes each crash by player id, so the list shows both who crashed and how often.
        _rig.Events->AirplaneCrashed().Subscribe(
            [this](std::shared_ptr<IAirplaneLogic> plane) { _crashed.push_back(plane->PlayerId().Id); });
    }
    // What the physics step reports: the obstacle body touched the rock.
    void Touch(const std::shared_ptr<IAirplaneLogic>& plane) {
        // Sends the trigger message straight to the plane's obstacle body, with the rock as the
        // other collider. It needs a plane made with obstacle bodies on; ObstacleController is
        // null otherwise.
        plane->PhysicsController()->ObstacleController()->Layout()->sceneObject().SendTriggerEnter(*_rock);
    }

    std::shared_ptr<Engine::SceneObject> _obstacleObject;
    Engine::BoxCollider* _rock = nullptr;
    std::shared_ptr<CollisionRegistry::ICollidable> _obstacle;
    std::vector<int> _crashed;
};

TEST_F(AirplaneServiceCrashTest, APlaneWithContactsCrashesOnceInTheNextFixedStep) {
    // Never touched: it is there to show that another plane's hit doesn't crash this one.
    const auto quiet = _rig.AddPlane(1, true);
    const auto hit = _rig.AddPlane(2, false);
    Touch(hit);
    Touch(hit);
    EXPECT_TRUE(_crashed.empty()) << "contacts become a crash in the next fixed step";

    _rig.Engine.RunFixedSteps(1);
    EXPECT_EQ(_crashed, std::vector<int>{2}) << "two hits in one step crash once";

    _rig.Engine.RunFixedSteps(1);
    EXPECT_EQ(_crashed, std::vector<int>{2}) << "the contact list and the counts were cleared";
}

TEST_F(AirplaneServiceCrashTest, ADisposedPlaneRaisesNoCrash) {
    const auto plane = _rig.AddPlane(1, false);
    Touch(plane);
    // The contact is already collected at this point, so the fixed step must pass over a contact
    // whose plane is gone.
    _rig.Airplanes->DisposeLogic(plane);
    _rig.Engine.RunFixedSteps(1);
    EXPECT_TRUE(_crashed.empty());
}

}  // namespace
