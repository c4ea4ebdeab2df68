/*
 * Tests the track service on a straight spline 100 units long and 12 wide, so distances and shares
 * of the track can be worked out by hand. Length, width and progress stay 0 until InitializeTrack
 * has read the spline, whereas zone lookups take their bounds from the layout and work without it
 * until disposal. Tests of progress and of the start grid therefore initialise the service first.
 */
#include "game/Scripts/Track/TrackService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/Motion/Random.h"
#include "engine/Scene/SceneObject.h"
#include "tests/game/Airplane/Physics/FlightTestRig.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
namespace {

using Engine::Vector3;

class TrackServiceTest : public ::testing::Test {
protected:
    TrackServiceTest() {
        auto* spline = trackObject->AddComponent<Engine::Spline>();
        spline->SetPoints(
            {{Vector3{0, 0, 0}, 12.0f, Vector3::up()}, {Vector3{0, 0, 100}, 12.0f, Vector3::up()}});
        layout = trackObject->AddComponent<TrackViewLayout>();
        layout->SplineComponent = Engine::Ref<Engine::Spline>(spline);
        // The zones overlap from 0.3 to 0.4, which lets a test see which one wins.
        layout->AccelerationPartsSerialized = {FlightTestRig::Zone({0.2f, 0.4f}, 1.0f, 1.0f, 0.5f),
                                               FlightTestRig::Zone({0.3f, 0.5f}, 1.0f, 1.0f, 0.7f)};
        layout->CameraTrackNormalParts = {{0.0f, 0.5f}};
        auto* holder = trackObject->AddComponent<SceneAssetsHolder>();
        holder->TrackViewLayout = Engine::Ref<TrackViewLayout>(layout);
        service = std::make_shared<TrackService>(Engine::Ref<SceneAssetsHolder>(holder).Lock());
    }

    // Members are built in this order and destroyed in reverse, so the engine exists before the
    // scene object and outlives it.
    Testing::TestEngine engine;
    std::shared_ptr<Engine::SceneObject> trackObject = Engine::SceneObject::Create("Track");
    TrackViewLayout* layout = nullptr;
    std::shared_ptr<TrackService> service;
};

TEST_F(TrackServiceTest, LengthAndWidthComeFromTheSplineOnceInitialised) {
    EXPECT_EQ(service->TrackLength(), 0.0);
    EXPECT_EQ(service->TrackWidth(), 0.0f);
    EXPECT_EQ(service->GetTrackProgress(50.0f), 0.0);  // no division by an unknown length
    EXPECT_TRUE(service->InitializeTrack(nullptr).IsCompletedSuccessfully());
    EXPECT_NEAR(service->TrackLength(), 100.0, 1e-3);
    EXPECT_FLOAT_EQ(service->TrackWidth(), 12.0f);
    EXPECT_FLOAT_EQ(service->SoftBorderThickness(), 20.0f);
}

TEST_F(TrackServiceTest, ProgressIsTheClampedShareOfTheLength) {
    // The task can be dropped because the initialisation completes within the call, as the test
    // above checks.
    service->InitializeTrack(nullptr).Forget();
    for (const auto& [traveled, expected] :
         {std::pair{-5.0f, 0.0}, {25.0f, 0.25}, {100.0f, 1.0}, {150.0f, 1.0}}) {
        EXPECT_NEAR(service->GetTrackProgress(traveled), expected, 1e-4) << traveled;
    }
}

TEST_F(TrackServiceTest, ZoneBoundsAreExcludedOverlapsResolveToTheFirstAndDisposalEndsLookups) {
    const AccelerationZoneSerializedTableConfig* zone = nullptr;
    EXPECT_FALSE(service->TryGetInsideAccelerationZone(0.2, zone));
    EXPECT_EQ(zone, nullptr);
    // 0.35 lies in both zones and gives the first; 0.45 is past the end of the first, so the
    // second is found. The result points into the layout's list and is valid only while that list
    // is unchanged.
    ASSERT_TRUE(service->TryGetInsideAccelerationZone(0.35, zone));
    EXPECT_EQ(zone, &layout->AccelerationPartsSerialized[0]);
    ASSERT_TRUE(service->TryGetInsideAccelerationZone(0.45, zone));
    EXPECT_EQ(zone, &layout->AccelerationPartsSerialized[1]);
    EXPECT_TRUE(service->IsCameraTrackNormalZone(0.25));
    EXPECT_FALSE(service->IsCameraTrackNormalZone(0.5));

    service->Dispose();
    EXPECT_FALSE(service->TryGetInsideAccelerationZone(0.35, zone));
    EXPECT_EQ(zone, nullptr);
    EXPECT_FALSE(service->IsCameraTrackNormalZone(0.25));
}

TEST_F(TrackServiceTest, StartGridSplitsTheWidthIntoEqualGapsInRandomOrder) {
    service->InitializeTrack(nullptr).Forget();
    // n planes split the width into n + 1 gaps: one plane stands 12 / 2 = 6 from the edge, at x =
    // 0, and three have gaps of 3, at -3, 0 and 3. z is the offset plus a random value from the
    // range, here 3 + 0.
    const auto single = service->GenerateMovementStartTrackPoints(1, 3.0f, {0.0f, 0.0f});
    ASSERT_EQ(single.size(), 1u);
    EXPECT_FLOAT_EQ(single[0].Pos.x, 0.0f);
    EXPECT_FLOAT_EQ(single[0].Pos.z, 3.0f);

    auto three = service->GenerateMovementStartTrackPoints(3, 0.0f, {1.0f, 2.0f});
    service->SetStartPoints(three);
    ASSERT_EQ(service->GetMovementStartPoints().size(), 3u);
    std::vector<float> xs;
    for (const auto& point : three) {
        xs.push_back(point.Pos.x);
        EXPECT_FALSE(point.IsUser);
        EXPECT_GE(point.Pos.z, 1.0f);
        EXPECT_LE(point.Pos.z, 2.0f);
    }
    // The side order is random, so the values are sorted before the comparison.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{-3.0f, 0.0f, 3.0f}));
}

TEST_F(TrackServiceTest, StartFramePointsNeedAStartPoint) {
    EXPECT_EQ(service->WorldPointToTrackPoint(Vector3{1, 2, 3}), Vector3::zero());
    EXPECT_TRUE(
        engine.Console().Contains(Engine::LogType::Error, "[TrackService] there is no 'TrackStartPoint'"));

    // The start is moved but not turned, so the conversion is a plain subtraction: (11, 2, 3) -
    // (10, 0, 0) = (1, 2, 3).
    auto start = Engine::SceneObject::Create("Start");
    start->transform().SetPosition(Vector3{10, 0, 0});
    layout->TrackStartPoint = Engine::Ref<Engine::Transform>(&start->transform());
    EXPECT_EQ(service->WorldPointToTrackPoint(Vector3{11, 2, 3}), (Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
