/*
 * Tests how a trail gathers points as its object moves, lets them expire and drops the oldest when
 * full. Most tests move the object and step the engine, so recording and ageing happen through the
 * normal frame loop; the ring test adds points directly. Index 0 is the oldest point throughout.
 */
#include "engine/Rendering/TrailRenderer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::SceneObject;
using Engine::TrailRenderer;
using Engine::Vector3;

class TrailRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shared pointer from Create is dropped at once, so the raw component pointer relies
        // on the engine's scene to keep the object alive.
        trail = SceneObject::Create("Trail")->AddComponent<TrailRenderer>();
        trail->SetTime(0.5f);
        trail->SetMinVertexDistance(0.5f);
    }

    // One frame after moving the object along x by `step`.
    void MoveAndStep(float step) {
        auto& pose = trail->transform();
        pose.SetPosition(pose.position() + Vector3(step, 0.0f, 0.0f));
        engine.Step();
    }

    Testing::TestEngine engine;  // 1/60 s frames
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, RecordsAPointEachTimeTheObjectHasMovedFarEnough) {
    engine.Step();
    for (int frame = 0; frame < 4; ++frame) {
        MoveAndStep(0.25f);
    }
    // Distance counts from the last recorded point: x = 0 is recorded, 0.25 is too near, 0.5 is
    // recorded, 0.75 is too near and 1.0 is recorded.
    ASSERT_EQ(trail->positionCount(), 3);
    EXPECT_EQ(trail->GetPosition(0), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(trail->GetPosition(1), Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_EQ(trail->GetPosition(2), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_LT(trail->GetPositionTime(0), trail->GetPositionTime(2));
    EXPECT_THROW(trail->GetPosition(3), std::out_of_range);
}

TEST_F(TrailRendererTest, PointsOlderThanTheTrailTimeAreForgotten) {
    engine.Step();  // frame 1: a point at the origin
    engine.RunFrames(9);
    MoveAndStep(1.0f);  // frame 11: a second point
    trail->SetEmitting(false);
    engine.RunFrames(19);  // frame 30: the first point is 29 frames old, within 0.5 s
    EXPECT_EQ(trail->positionCount(), 2);
    engine.RunFrames(2);  // frame 32: 31 frames old
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), Vector3(1.0f, 0.0f, 0.0f));
    MoveAndStep(1.0f);  // not emitting: nothing new
    // Ends at frame 42, when the point from frame 11 is 31 frames old and past the 30 frames that
    // 0.5 s allows.
    engine.RunFrames(9);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailRendererTest, ClearForgetsEveryPointAndTheTrailStartsAgain) {
    engine.Step();
    MoveAndStep(1.0f);
    ASSERT_EQ(trail->positionCount(), 2);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_TRUE(trail->GetPositions().empty());
    MoveAndStep(0.1f);  // the first point after a clear needs no distance
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), Vector3(1.1f, 0.0f, 0.0f));
}

TEST_F(TrailRendererTest, AFullRingDropsTheOldestPoint) {
    for (int i = 0; i < TrailRenderer::kCapacity + 3; ++i) {
        trail->AddPosition({static_cast<float>(i), 0.0f, 0.0f});
    }
    ASSERT_EQ(trail->positionCount(), TrailRenderer::kCapacity);
    // Points 0 to kCapacity + 2 were added, three more than fit, so 0, 1 and 2 are gone and 3 is
    // the oldest.
    EXPECT_EQ(trail->GetPosition(0), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(trail->GetPositions().back(), Vector3(TrailRenderer::kCapacity + 2.0f, 0.0f, 0.0f));
    const auto box = trail->bounds();
    EXPECT_EQ(box.min(), Vector3(0.0f, 0.0f, 0.0f));  // the object's own position is included
    EXPECT_EQ(box.max(), Vector3(TrailRenderer::kCapacity + 2.0f, 0.0f, 0.0f));
}

}  // namespace
