/*
 * Exercises the service that builds side walls and owns the flying bodies of a level, with a fake
 * track, a fake pool and a real physics step from the test engine. Bodies come from the pool and
 * hang under the service's root object beside the walls. The tests read wall boxes directly, let
 * bodies fly into them, and then tear down in steps to see that bodies go back to the pool.
 */
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsService.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/Scripts/Airplane/Modifiers/DefaultMovementModifiersAffector.h"
#include "game/Scripts/Airplane/Modifiers/DefaultMovementPhysicsConfigModificator.h"
#include "tests/game/Airplane/Physics/FlightTestRig.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
namespace {

using Engine::Vector3;

class MovementPhysicsServiceTest : public ::testing::Test {
protected:
    MovementPhysicsServiceTest() {
        // The expected wall numbers below follow from these two values: half the width gives the
        // inner faces at x = +-5.
        track->width = 10.0f;
        track->length = 100.0;
    }

    // Each body gets its own speed reference, modificator and affector, so two bodies in one test
    // share nothing but the cheats and the service.
    std::shared_ptr<MovementPhysicsController> CreateBody(const std::string& name) {
        return service->CreateController(
            FlightTestRig::Phys(), FlightTestRig::Clamp(), cheats, std::make_shared<SpeedReference>(), name,
            std::make_shared<DefaultMovementPhysicsConfigModificator>(FlightTestRig::Phys()),
            std::make_shared<DefaultMovementModifiersAffector>());
    }

    Testing::TestEngine engine{0.02};
    ConfigTestDatabase::Scope database{{{"AirplanePhysConfig", {FlightTestRig::PhysRow()}},
                                        {"MovementModifiersClampConfig", {FlightTestRig::ClampRow()}}}};
    std::shared_ptr<FlightTestRig::TestCheatConfig> cheats =
        std::make_shared<FlightTestRig::TestCheatConfig>();
    std::shared_ptr<FlightTestRig::FakeScenePool> pool = std::make_shared<FlightTestRig::FakeScenePool>();
    std::shared_ptr<FlightTestRig::FakeTrack> track = std::make_shared<FlightTestRig::FakeTrack>();
    // Must be declared before the service, whose constructor receives a raw pointer to this
    // object's transform.
    std::shared_ptr<Engine::SceneObject> parent = Engine::SceneObject::Create("Level");
    std::shared_ptr<MovementPhysicsService> service =
        std::make_shared<MovementPhysicsService>(&parent->transform(), track, pool);
};

TEST_F(MovementPhysicsServiceTest, EachCreateWallsAddsALeftAndARightWallOutsideTheEdges) {
    service->CreateWalls();
    service->CreateWalls();
    ASSERT_EQ(service->Walls().size(), 4u);
    const Engine::BoxCollider* left = service->Walls()[0].Box();
    const Engine::BoxCollider* right = service->Walls()[1].Box();
    // A box 10 wide centred at -10 spans x from -15 to -5, so its inner face lies on the track
    // edge. In z it is centred on half the length, and its 120 units reach from -10 to 110, past
    // both ends of the track.
    EXPECT_EQ(left->center(), (Vector3{-10.0f, 0.0f, 50.0f}));
    EXPECT_EQ(right->center(), (Vector3{10.0f, 0.0f, 50.0f}));
    EXPECT_EQ(right->size(), (Vector3{10.0f, 10.0f, 120.0f}));
    EXPECT_EQ(right->sceneObject().name(), "MovementWall");
    EXPECT_EQ(right->sceneObject().layer(), 6);
    EXPECT_EQ(right->transform().parent(), &service->Root()->transform());

    service->DestroyWalls();
    EXPECT_TRUE(service->Walls().empty());
}

TEST_F(MovementPhysicsServiceTest, WallsStopBodiesAtTheTrackEdges) {
    service->CreateWalls();
    auto right = CreateBody("Right");
    auto left = CreateBody("Left");
    right->ResetSimulation(Vector3{3.0f, 0.0f, 10.0f}, Vector3{20.0f, 0.0f, 10.0f});
    left->ResetSimulation(Vector3{-3.0f, 0.0f, 10.0f}, Vector3{-20.0f, 0.0f, 10.0f});
    // 20 steps of 0.02 s make 0.4 s. At sideways speed 20 a free body would go from x = 3 to 11,
    // well through the wall.
    engine.RunFixedSteps(20);
    // The bodies' unit boxes end at the walls' inner faces, x = +-5.
    EXPECT_NEAR(right->LayoutPosition().x, 4.5f, 0.05f);
    EXPECT_NEAR(left->LayoutPosition().x, -4.5f, 0.05f);
    // Forward travel must survive the contact: 10 + 10 * 0.4 = 14 without any loss.
    EXPECT_GT(right->LayoutPosition().z, 13.0f);
}

TEST_F(MovementPhysicsServiceTest, DisposeReturnsEveryBodyAndRemovesTheRoot) {
    auto first = CreateBody("A");
    auto second = CreateBody("B");
    service->CreateWalls();
    ASSERT_EQ(service->Controllers().size(), 2u);
    EXPECT_EQ(first->Layout()->transform().parent(), &service->Root()->transform());

    service->DisposeController(first);
    EXPECT_EQ(service->Controllers().size(), 1u);
    service->Dispose();
    service->Dispose();
    EXPECT_TRUE(service->Controllers().empty());
    // One body came back through DisposeController and one through the first Dispose. A count of 2
    // shows that neither was returned twice, even though Dispose ran again.
    EXPECT_EQ(pool->returned.size(), 2u);
    EXPECT_EQ(service->Root(), nullptr);
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
