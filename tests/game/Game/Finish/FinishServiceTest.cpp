/*
 * Finished planes are handed to the service one by one, and each should get a pooled model that
 * flies from where the plane stood to the next free landing point of the track's layout. The
 * fixture supplies real pools and a small config database, with fakes for the plane and the track.
 * The tests follow the models through the service's root object and the pool's counters, because a
 * model that is lost, left over or returned late shows up there. Flights advance with engine
 * frames, so positions are read after running a number of them.
 */
#include "game/Scripts/Game/Finish/FinishService.h"

#include <gtest/gtest.h>

#include "engine/Scene/ObjectOperations.h"
#include "game/Scripts/Airplane/View/AirplaneViewSkinPoolItem.h"
#include "game/Scripts/Game/Finish/FinishViewLayout.h"
#include "game/Scripts/Pool/PreprocessorPool/PreprocessorPool.h"
#include "game/Scripts/Pool/PreprocessorPool/TypedPreprocessorsAggregator.h"
#include "tests/game/Airplane/View/ViewsTestRig.h"
#include "tests/game/Config/ConfigTestDatabase.h"
#include "tests/support/TestEngine.h"

namespace {

using KalvoraGames::Zelvane::FinishService;
using KalvoraGames::Zelvane::FinishViewLayout;
using ViewsTestRig::FakeLogic;

constexpr float kEpsilon = 1e-3f;

class FinishServiceTest : public ::testing::Test {
protected:
    FinishServiceTest() {
        // JetModel carries the pool item the service needs. Glider goes without it on purpose, for
        // the error case further down.
        world.AddTemplate("JetModel").AddComponent<KalvoraGames::Zelvane::AirplaneViewSkinPoolItem>();
        world.AddTemplate("Glider");
        world.Cache({"JetModel", "Glider"});
        // Three landing points ahead of the line, each facing +x.
        for (int i = 0; i < 3; ++i) {
            // A turn of 90 degrees about y points forward along +x, away from the planes' own +z,
            // so a landing that ignored the point's rotation would show. The points stand at x 0,
            // 10 and 20, all at z 100.
            auto point = Engine::SceneObject::Create("Point" + std::to_string(i), &trackObject->transform());
            point->transform().SetPositionAndRotation({10.0f * static_cast<float>(i), 0.0f, 100.0f},
                                                      Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
            layout->AirplaneFinishPoints.emplace_back(&point->transform());
        }
        // The service was built with the track before this line ran, so it has to ask the track
        // for the layout when a plane finishes.
        track->finishLayout = layout;
    }

    std::shared_ptr<FakeLogic> Finished(const std::string& pilot) {
        auto logic = FakeLogic::Make(pilot);
        logic->physics->position = {0.0f, 0.0f, 0.0f};
        return logic;
    }
    Engine::Transform& Point(int index) {
        return *layout->AirplaneFinishPoints[static_cast<std::size_t>(index)].Get();
    }
    // Searched for by name on each call, so it gives null once the root has been destroyed.
    Engine::SceneObject* FinishRoot() { return Engine::SceneObject::Find("FinishService"); }

    // Members are built in this order and destroyed in reverse: the engine and the rows come first
    // because the pools, the track and the service rest on them.
    Testing::TestEngine engine;
    ConfigTestDatabase::Scope config{{{"AirplaneViewConfig",
                                       {{{"name", "jet"}, {"ModelAssetKey", "JetModel"}},
                                        {{"name", "glider"}, {"ModelAssetKey", "Glider"}}}}}};
    ViewsTestRig::WorldPool world;
    std::shared_ptr<Engine::SceneObject> trackObject = Engine::SceneObject::Create("Track");
    // A plain pointer into trackObject, valid for as long as that object keeps the component.
    FinishViewLayout* layout = trackObject->AddComponent<FinishViewLayout>();
    std::shared_ptr<ViewsTestRig::FakeTrack> track = std::make_shared<ViewsTestRig::FakeTrack>();
    std::shared_ptr<FinishService> service = std::make_shared<FinishService>(
        world.service,
        std::make_shared<KalvoraGames::Zelvane::PreprocessorPool>(
            world.service, std::make_shared<KalvoraGames::Zelvane::TypedPreprocessorsAggregator>()),
        track);
};

TEST_F(FinishServiceTest, PlanesBeyondTheLastFinishPointGetNoModel) {
    // Four planes for three points: bot0 to bot2 take them, and bot3 must neither raise the count
    // nor draw a model from the pool.
    for (int i = 0; i < 4; ++i) {
        service->ShowAirplaneFinish(Finished("bot" + std::to_string(i)));
    }
    EXPECT_EQ(service->FinishedAirplanesCount(), 3);
    EXPECT_EQ(world.HandedOut("JetModel"), 3);
    ASSERT_NE(FinishRoot(), nullptr);
    ASSERT_EQ(FinishRoot()->transform().childCount(), 3);
    EXPECT_EQ(FinishRoot()->transform().GetChild(2).sceneObject().name(), "JetModel  bot2");
}

TEST_F(FinishServiceTest, TheFlightLeavesAlongTheHeadingAndLandsOnItsPointAlongItsForward) {
    service->ShowAirplaneFinish(Finished("first"));
    auto& model = FinishRoot()->transform().GetChild(0);
    // Checked before a frame has run: the model starts exactly where the plane was, at the origin.
    EXPECT_LT(Engine::Vector3::Distance(model.position(), Engine::Vector3::zero()), kEpsilon);

    // Early in the flight the model still faces the plane's heading, +z. A dot product above 0.99
    // allows about 8 degrees of turn.
    engine.RunFrames(3);
    EXPECT_GT(Engine::Vector3::Dot(model.forward(), Engine::Vector3::forward()), 0.99f);

    // Long enough for the flight to end, so position and facing must now be those of the point.
    engine.RunFrames(200);
    EXPECT_LT(Engine::Vector3::Distance(model.position(), Point(0).position()), kEpsilon);
    EXPECT_GT(Engine::Vector3::Dot(model.forward(), Point(0).forward()), 0.999f);
}

TEST_F(FinishServiceTest, FlightsOfPlanesFinishingTogetherRunInParallelToTheirOwnPoints) {
    service->ShowAirplaneFinish(Finished("first"));
    // Staggers the two flights by 30 frames, so a shared timer or target would bring one of them
    // to the wrong place.
    engine.RunFrames(30);
    service->ShowAirplaneFinish(Finished("second"));
    engine.RunFrames(200);
    EXPECT_LT(
        Engine::Vector3::Distance(FinishRoot()->transform().GetChild(0).position(), Point(0).position()),
        kEpsilon);
    EXPECT_LT(
        Engine::Vector3::Distance(FinishRoot()->transform().GetChild(1).position(), Point(1).position()),
        kEpsilon);
}

TEST_F(FinishServiceTest, ClearingStopsTheFlightsAndTheNextPlaneLandsOnTheFirstPointAgain) {
    service->ShowAirplaneFinish(Finished("first"));
    service->ShowAirplaneFinish(Finished("second"));
    // The second copy goes with its scene, behind the pools' back.
    std::weak_ptr<Engine::SceneObject> gone =
        FinishRoot()->transform().GetChild(1).sceneObject().SharedFromThis();
    // Removes the copy at once, while the service still counts it as one of its finished planes.
    Engine::DestroyImmediate(&FinishRoot()->transform().GetChild(1).sceneObject());
    engine.RunFrames(60);

    // Taken before the clearing, while the model is still a child of the root. The pool keeps the
    // returned copy alive, so its position can be read later.
    auto& flying = FinishRoot()->transform().GetChild(0);
    service->RemoveAllFinishAirplaneViews();
    EXPECT_EQ(service->FinishedAirplanesCount(), 0);
    // Two copies were handed out; the surviving one comes back and the destroyed one must not be
    // offered again.
    EXPECT_EQ(world.Idle("JetModel"), 1);
    // Level after level, the destroyed copies must not stay handed out and held.
    EXPECT_EQ(world.HandedOut("JetModel"), 0);
    // The weak pointer expires when the last owner lets go, which proves that neither service nor
    // pool still holds the destroyed copy.
    EXPECT_TRUE(gone.expired());
    const Engine::Vector3 stopped = flying.position();
    engine.RunFrames(10);
    // Exact equality is meant: a flight still running would move the model within ten frames.
    EXPECT_EQ(flying.position(), stopped);
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 0u);

    service->ShowAirplaneFinish(Finished("third"));
    auto& model = FinishRoot()->transform().GetChild(0);
    EXPECT_EQ(model.sceneObject().name(), "JetModel  third");
    engine.RunFrames(200);
    EXPECT_LT(Engine::Vector3::Distance(model.position(), Point(0).position()), kEpsilon);
}

TEST_F(FinishServiceTest, AMissingViewRowOrFinishLayoutIsReportedAndShowsNothing) {
    auto unknown = Finished("lost");
    // Swaps the view id alone and keeps the physics id, so the failure can only come from the view
    // row.
    unknown->configId = {KalvoraGames::Zelvane::AirplaneViewConfigId("nope"), unknown->configId.PhysId};
    service->ShowAirplaneFinish(unknown);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "No AirplaneViewConfig row 'nope'"));

    auto glider = Finished("glider");
    glider->configId = {KalvoraGames::Zelvane::AirplaneViewConfigId("glider"), glider->configId.PhysId};
    service->ShowAirplaneFinish(glider);
    EXPECT_TRUE(
        engine.Console().Contains(Engine::LogType::Error, "'Glider' has no AirplaneViewSkinPoolItem"));
    // The missing component shows only on a copy of the model, so the count proves that none
    // stayed handed out.
    EXPECT_EQ(world.HandedOut("Glider"), 0);

    track->finishLayout = nullptr;
    service->ShowAirplaneFinish(Finished("other"));
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "The track has no FinishViewLayout"));
    // None of the three failures may use up a landing point.
    EXPECT_EQ(service->FinishedAirplanesCount(), 0);
}

TEST_F(FinishServiceTest, DisposeReturnsTheModelsAndDestroysItsRoot) {
    service->ShowAirplaneFinish(Finished("first"));
    service->Dispose();
    // Gives a destruction that takes effect at the end of the frame time to happen before the root
    // is searched for.
    engine.RunFrames(1);
    EXPECT_EQ(world.Idle("JetModel"), 1);
    EXPECT_EQ(FinishRoot(), nullptr);
    // A second call has nothing left to return and must pass quietly.
    service->Dispose();
}

}  // namespace
