/*
 * Tests two pose types: TransformData, whose parts may be absent, and TransformReference, which
 * has a full position, rotation and scale. The last test writes a pose to a scene object's
 * transform and repeats the call after the object is destroyed, when it must not throw.
 */
#include "game/Scripts/TransformReference/TransformData.h"

#include <gtest/gtest.h>

#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "game/Scripts/TransformReference/TransformReference.h"
#include "game/Scripts/TransformReference/TransformReferenceExtensions.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace KalvoraGames::Zelvane;
using Engine::Quaternion;
using Engine::Vector3;

TEST(TransformDataTest, HasValuesLooksOnlyAtThePartsAskedFor) {
    const TransformData none;
    const TransformData positionOnly(Vector3(1, 2, 3), std::nullopt, std::nullopt);
    // Asking for no part succeeds even with nothing stored.
    EXPECT_TRUE(none.HasValues(false, false, false));
    EXPECT_FALSE(none.HasValues(true, false, false));
    EXPECT_TRUE(positionOnly.HasValues(true, false, false));
    EXPECT_FALSE(positionOnly.HasValues(true, true, false));
    EXPECT_FLOAT_EQ(positionOnly.Position().y, 2.0f);
    EXPECT_THROW(positionOnly.Rotation(), std::bad_optional_access);
}

TEST(TransformDataTest, ANewTransformReferenceIsAllZeros) {
    const TransformReference pose;
    EXPECT_TRUE(pose.Position().Equals(Vector3::zero()));
    // All four components are zero, which is not the identity rotation (0, 0, 0, 1).
    EXPECT_TRUE(pose.Rotation().Equals(Quaternion(0, 0, 0, 0)));
    EXPECT_TRUE(pose.Scale().Equals(Vector3::zero()));
}

TEST(TransformDataTest, ApplyToTransformCopiesThePoseWhileTheTransformExists) {
    Testing::TestEngine engine;
    auto object = Engine::SceneObject::Create("Pose");
    // Kept across the destroy below, so the second call gets a reference whose target is gone.
    const Engine::Ref<Engine::Transform> transform(&object->transform());
    const TransformReference pose(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), Vector3(2, 2, 2));

    TransformReferenceExtensions::ApplyToTransform(pose, transform);
    EXPECT_TRUE(object->transform().position() == Vector3(1, 2, 3));
    EXPECT_TRUE(object->transform().rotation() == Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(object->transform().localScale() == Vector3(2, 2, 2));

    Engine::DestroyImmediate(object);
    EXPECT_NO_THROW(TransformReferenceExtensions::ApplyToTransform(pose, transform));
}

}  // namespace
