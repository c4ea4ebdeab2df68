/*
 * Moves, scales, turns and shakes one object's transform through tweens and reads the pose back
 * after a number of frames. Each tween starts from the pose the transform has at that time and
 * writes to it as the engine runs. The last test destroys the object in mid-tween to show that the
 * tween ends with it.
 */
#include "engine/Motion/Tweening/TransformTweens.h"

#include <gtest/gtest.h>

#include "engine/Math/Quaternion.h"
#include "engine/Motion/Random.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "tests/support/TestEngine.h"

namespace Engine::Tweening {
namespace {

struct TransformTweensFixture : ::testing::Test {
    Testing::TestEngine engine;
    std::shared_ptr<SceneObject> object = SceneObject::Create("Tweened");
    // Bound from object, so it must stay declared after it: members are initialized in declaration
    // order.
    Transform& transform = object->transform();
};

TEST_F(TransformTweensFixture, MovesAndScalesReachTheirTargets) {
    transform.SetLocalPosition({1.0f, 0.0f, 0.0f});
    TransformTweens::LocalMove(transform, {3.0f, 2.0f, 0.0f}, 1.0f)->SetEase(Ease::Linear);
    TransformTweens::ScaleY(transform, 3.0f, 1.0f)->SetEase(Ease::Linear);
    engine.RunFrames(30);
    EXPECT_NEAR(transform.localPosition().x, 2.0f, 1e-3f);
    EXPECT_NEAR(transform.localPosition().y, 1.0f, 1e-3f);
    EXPECT_NEAR(transform.localScale().y, 2.0f, 1e-3f);
    // ScaleY must leave the other axes alone, and it runs alongside the move without disturbing
    // it.
    EXPECT_FLOAT_EQ(transform.localScale().x, 1.0f);
    engine.RunFrames(30);
    EXPECT_TRUE(transform.localPosition().Equals({3.0f, 2.0f, 0.0f}));
}

TEST_F(TransformTweensFixture, RotationTakesTheShortWay) {
    TransformTweens::LocalRotate(transform, {0.0f, 270.0f, 0.0f}, 1.0f)->SetEase(Ease::Linear);
    engine.RunFrames(30);
    // From 0 to 270 degrees the short way is 90 degrees backwards. Half of that is -45, read back
    // as 315; the long way would give 135.
    EXPECT_NEAR(transform.localEulerAngles().y, 315.0f, 1e-2f);
}

TEST_F(TransformTweensFixture, ShakeReturnsToTheStart) {
    // A fixed seed makes the offset at frame 10 repeatable, so the inequality below doesn't depend
    // on luck.
    Random::InitState(1);
    transform.SetLocalPosition({5.0f, 5.0f, 5.0f});
    auto shake = TransformTweens::ShakePosition(transform, 0.5f, {1.0f, 1.0f, 1.0f}, 10, 90.0f, false, false);
    engine.RunFrames(10);
    EXPECT_FALSE(transform.localPosition() == Vector3(5.0f, 5.0f, 5.0f));
    engine.RunFrames(20);
    EXPECT_FALSE(shake->IsActive());
    EXPECT_TRUE(transform.localPosition().Equals({5.0f, 5.0f, 5.0f}));
}

TEST_F(TransformTweensFixture, TweenDiesWithItsTransform) {
    auto tween = TransformTweens::LocalMoveX(transform, 10.0f, 1.0f);
    engine.RunFrames(5);
    DestroyImmediate(object.get());
    // The tween is checked after one more frame, which gives the engine a chance to notice the
    // lost transform. It ends as killed, not as complete.
    engine.RunFrames(1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(tween->IsComplete());
}

}  // namespace
}  // namespace Engine::Tweening
