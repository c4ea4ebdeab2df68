/*
 * Tests the service that owns pairs of a movement body and an obstacle body and drives them from
 * one fixed-step subscription. A fake game loop triggers the step: the service asks each pilot for
 * acceleration and yaw, moves the movement bodies, then hands their positions and velocities to
 * the obstacle bodies. Pilots write their questions to one shared log and the fake pool records
 * returned bodies, so the tests can check order and ownership from outside. Services are built
 * through simple factories that share the same track and pool.
 */
#include "game/Scripts/Airplane/Physics/AirplanePhysicsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Airplane/Modifiers/DefaultMovementModifiersAffector.h"
#include "game/Scripts/Airplane/Modifiers/DefaultMovementPhysicsConfigModificator.h"
#include "tests/game/Airplane/Physics/FlightTestRig.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
namespace {

using Engine::Vector3;

// Answers fixed inputs and records each question as "<name> acceleration" / "<name> yaw".
class RecordingPilot final : public IAirplanePilot {
public:
    // The log is shared between pilots, not kept per pilot, so that the order of questions across
    // pilots can be compared as one list.
    RecordingPilot(std::string name, std::shared_ptr<std::vector<std::string>> log, float acceleration,
                   float yaw)
        : _name(std::move(name)), _log(std::move(log)), _acceleration(acceleration), _yaw(yaw) {}

    // Null is enough here because CreatePair passes the affector straight to CreateController.
    std::shared_ptr<IMovementModifiersAffector> MovementModifiersAffector() const override { return nullptr; }
    std::shared_ptr<IAirplaneLogic> CurrentAirplane() const override { return nullptr; }
    std::shared_ptr<IAirplaneService> AirplaneService() const override { return nullptr; }
    void InitializeFlight(std::shared_ptr<IAirplaneLogic>, std::shared_ptr<ITrackService>,
                          std::shared_ptr<IAirplaneService>) override {}
    std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> BotConfig() const override { return nullptr; }
    bool IsUser() const override { return false; }
    const std::string& DebugName() const override { return _name; }
    // Returned as given, with no clamping, so a test can feed values such as -7 and see that the
    // controller limits them.
    float GetYaw() override {
        _log->push_back(_name + " yaw");
        return _yaw;
    }
    float GetAcceleration() override {
        _log->push_back(_name + " acceleration");
        return _acceleration;
    }
    void SaveData(PilotSaveData& saveData) const override { saveData = PilotSaveData(false, nullptr); }
    void Update(float) override {}
    void Dispose() override {}

private:
    std::string _name;
    std::shared_ptr<std::vector<std::string>> _log;
    float _acceleration;
    float _yaw;
};

// Stands in for both child service factories. TService must have a constructor taking the parent,
// the track and the pool in that order; the parent comes from the service under test, the other
// two from the fixture.
template <class TService>
class DirectFactory final : public TService::Factory {
public:
    DirectFactory(std::shared_ptr<ITrackService> track, std::shared_ptr<ISceneObjectPoolService> pool)
        : _track(std::move(track)), _pool(std::move(pool)) {}
    std::shared_ptr<TService> Create(Engine::Transform* parent) override {
        return std::make_shared<TService>(parent, _track, _pool);
    }

private:
    std::shared_ptr<ITrackService> _track;
    std::shared_ptr<ISceneObjectPoolService> _pool;
};

class AirplanePhysicsServiceTest : public ::testing::Test {
protected:
    // Each pair gets its own speed and transform references, so two pairs in one test cannot
    // overwrite each other's values. The pilot's name is the prefix of its log entries.
    std::shared_ptr<IAirplanePhysicsController> CreatePair(const std::string& name, float acceleration,
                                                           float yaw) {
        return service->CreateController(
            std::make_shared<RecordingPilot>(name, log, acceleration, yaw), FlightTestRig::Phys(),
            FlightTestRig::Clamp(), std::make_shared<SpeedReference>(),
            std::make_shared<TransformReference>(),
            std::make_shared<DefaultMovementPhysicsConfigModificator>(FlightTestRig::Phys()),
            std::make_shared<DefaultMovementModifiersAffector>());
    }

    // Members are constructed in the order they are declared. The engine and the config rows come
    // first, and the service comes last because its initializer uses the pool, track, game loop,
    // cheats and parent above it.
    Testing::TestEngine engine{0.02};
    ConfigTestDatabase::Scope database{{{"AirplanePhysConfig", {FlightTestRig::PhysRow()}},
                                        {"MovementModifiersClampConfig", {FlightTestRig::ClampRow()}}}};
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FlightTestRig::FakeScenePool> pool = std::make_shared<FlightTestRig::FakeScenePool>();
    std::shared_ptr<FlightTestRig::FakeTrack> track = std::make_shared<FlightTestRig::FakeTrack>();
    std::shared_ptr<FlightTestRig::FakeGameLoop> gameLoop = std::make_shared<FlightTestRig::FakeGameLoop>();
    std::shared_ptr<FlightTestRig::TestCheatConfig> cheats =
        std::make_shared<FlightTestRig::TestCheatConfig>();
    // The service gets only a raw pointer to this object's transform. Declared earlier, the parent
    // is destroyed after the service member, so the pointer outlives its use there.
    std::shared_ptr<Engine::SceneObject> parent = Engine::SceneObject::Create("Level");
    std::shared_ptr<AirplanePhysicsService> service = std::make_shared<AirplanePhysicsService>(
        &parent->transform(), pool, std::make_shared<DirectFactory<MovementPhysicsService>>(track, pool),
        std::make_shared<DirectFactory<ObstaclesPhysicsService>>(track, pool), gameLoop, cheats);
};

TEST_F(AirplanePhysicsServiceTest, BuildsItsHierarchyAndSubscribesToTheAirplanePhysicsSlot) {
    // Both child services exist by now, yet there is one handler: they are stepped by the parent
    // service and do not subscribe themselves.
    ASSERT_EQ(gameLoop->fixed.size(), 1u);
    EXPECT_EQ(gameLoop->fixed[0]->OrderName, IGameLoopService::EOrderName::AirplanePhysicsService);
    Engine::Transform& root = service->Root()->transform();
    EXPECT_EQ(service->Root()->name(), "AirplanePhysicsService");
    EXPECT_EQ(root.parent(), &parent->transform());
    EXPECT_EQ(service->MovementService()->Root()->transform().parent(), &root);
    EXPECT_EQ(service->ObstaclesService()->Root()->name(), "ObstaclesPhysicsService");
}

TEST_F(AirplanePhysicsServiceTest, AsksPilotsInOrderAndStepsAllMovementBodiesBeforeAnyObstacleBody) {
    // Set after the service was built; it still takes effect because the service shares this
    // object and the value is read during the step.
    cheats->speedMultiplier = 5.0f;
    auto first = CreatePair("A", 3.0f, -7.0f);
    auto second = CreatePair("B", 0.5f, 0.25f);
    first->ResetSimulation(Vector3{0.0f, 0.0f, 10.0f}, Vector3{0.0f, 0.0f, 10.0f});
    // No velocity means base speed, 10 in the physics row, so both planes start at the same
    // forward speed.
    second->ResetSimulation(Vector3{1.0f, 0.0f, 20.0f}, std::nullopt);

    // Runs the handlers only. The engine's own physics step is not run, so the forces of this step
    // do not change the velocity yet and the expected value is exactly 10 + 5 = 15.
    gameLoop->RunFixed(0.02f);

    EXPECT_EQ(*log, (std::vector<std::string>{"A acceleration", "A yaw", "B acceleration", "B yaw"}));
    // The inputs 3 and -7 are cut to the range -1..1 before they are stored.
    EXPECT_FLOAT_EQ(first->MovementController()->Acceleration(), 1.0f);
    EXPECT_FLOAT_EQ(first->MovementController()->Yaw(), -1.0f);
    // Each obstacle body got its movement body's position and the velocity set in this
    // step (the cheat's +5 included), so the movement step ran first.
    for (const auto& pair : {first, second}) {
        const auto& data = pair->ObstacleController()->CurrentPhysicsData();
        EXPECT_FLOAT_EQ(data.Travel, pair->MovementController()->LayoutPosition().z);
        EXPECT_FLOAT_EQ(data.Strafe, pair->MovementController()->LayoutPosition().x);
        EXPECT_EQ(data.MovementVelocity, pair->MovementController()->LayoutVelocity());
        EXPECT_FLOAT_EQ(data.MovementVelocity.z, 15.0f);
    }
}

TEST_F(AirplanePhysicsServiceTest, ResetPlacesTheObstacleBodyWithTheMovementVelocity) {
    auto pair = CreatePair("A", 0.0f, 0.0f);
    // Nothing is stepped after the reset, so the values below show that the reset itself passes
    // position and velocity on to the obstacle body. Travel is z and strafe is x.
    pair->ResetSimulation(Vector3{2.0f, 0.0f, 30.0f}, std::nullopt);
    EXPECT_FLOAT_EQ(pair->TraveledDistance(), 30.0f);
    EXPECT_FLOAT_EQ(pair->Strafe(), 2.0f);
    EXPECT_EQ(pair->ObstacleController()->CurrentPhysicsData().MovementVelocity,
              (Vector3{0.0f, 0.0f, 10.0f}));
}

TEST_F(AirplanePhysicsServiceTest, DisposingAPairTwiceOrAForeignPairChangesNothing) {
    auto pair = CreatePair("A", 0.0f, 0.0f);
    // A controller the service never created, with null parts. Disposing it must leave the
    // registered pair alone, and the same goes for a null pointer.
    auto foreign = std::make_shared<AirplanePhysicsController>(nullptr, nullptr, nullptr);
    service->DisposeController(foreign);
    service->DisposeController(nullptr);
    EXPECT_EQ(service->Controllers().size(), 1u);

    service->DisposeController(pair);
    service->DisposeController(pair);
    EXPECT_TRUE(service->Controllers().empty());
    EXPECT_TRUE(service->MovementService()->Controllers().empty());
    EXPECT_TRUE(service->ObstaclesService()->Controllers().empty());
    // A disposed pair lets go of its controllers, so code that keeps the pair must expect null
    // here.
    EXPECT_EQ(pair->MovementController(), nullptr);
    // One movement body and one obstacle body. A second real disposal would raise this to 4, since
    // the fake pool does not filter repeats.
    EXPECT_EQ(pool->returned.size(), 2u);
}

TEST_F(AirplanePhysicsServiceTest, DisposeReturnsEveryBodyAndLeavesTheGameLoop) {
    CreatePair("A", 0.0f, 0.0f);
    CreatePair("B", 0.0f, 0.0f);
    // Walls are created to show that they do not add to the pool count: the 4 returned bodies
    // below are two pairs of two.
    service->CreateWalls();
    service->Dispose();
    // The second call must find nothing left to do: it returns no more bodies and logs no error.
    service->Dispose();
    // The subscription has to go as well, or the loop would keep calling into a service that has
    // no root or bodies.
    EXPECT_TRUE(gameLoop->fixed.empty());
    EXPECT_EQ(pool->returned.size(), 4u);
    EXPECT_EQ(service->Root(), nullptr);
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
