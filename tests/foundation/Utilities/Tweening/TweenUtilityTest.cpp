/*
 * Checks the tween factories for numbers, angles, Bezier paths and scale effects, along with
 * delayed calls and added callbacks. Most tests bypass real timing: Controlled gives a tween an
 * easing that returns the fixture's `eased` value, and At sets that value and advances one frame,
 * so the setter receives the blend for an exact parameter. Such tweens last 10 seconds, which
 * keeps a few frames from finishing them. The other tests use real durations, counted in frames of
 * 1/60 second.
 */
#include "foundation/Utilities/Tweening/TweenUtility.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Motion/Tweening/Ease.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "tests/support/TestEngine.h"

namespace Utilities::Tweening {
namespace {

using ::Engine::Vector3;

// Tweens here run with an easing whose output the test sets: `eased` is the parameter the
// next advance hands the setter (1 once the tween completes).
struct TweenUtilityFixture : ::testing::Test {
    Testing::TestEngine engine;
    float eased = 0.0f;

    TweenPtr Controlled(TweenPtr tween) {
        // The end of the tween has to override `eased`; otherwise Complete would leave the value
        // at the last parameter the test set instead of on the target. The easing captures the
        // fixture, so the tween must not advance after the fixture is gone.
        tween->SetEase([this](float fraction) { return fraction >= 1.0f ? 1.0f : eased; });
        return tween;
    }
    void At(float t) {
        // Set before the frame runs, because the easing reads it during that advance.
        eased = t;
        engine.RunFrames(1);
    }
};

TEST_F(TweenUtilityFixture, DoIntRoundsHalvesToEvenAndEndsOnTheTarget) {
    int towardsThree = 0;
    int towardsOne = 0;
    Controlled(
        TweenUtility::DoInt([] { return 0; }, [&](int v) { towardsThree = v; }, [] { return 3; }, 10.0f));
    auto one = Controlled(
        TweenUtility::DoInt([] { return 0; }, [&](int v) { towardsOne = v; }, [] { return 1; }, 10.0f));
    At(0.5f);
    // Both blends land on a half: 0.5 * 3 = 1.5 goes to the even 2, and 0.5 * 1 = 0.5 goes to the
    // even 0. Rounding halves up would give 1 for the second.
    EXPECT_EQ(towardsThree, 2);
    EXPECT_EQ(towardsOne, 0);
    one->Complete();
    EXPECT_EQ(towardsOne, 1);
}

TEST_F(TweenUtilityFixture, BlendsAreNotClampedButTheAngleBlendIs) {
    float value = 0.0f;
    float angle = 0.0f;
    // Controlled would pin the last fraction to 1, so these tweens get an easing that ends at 1.1.
    // The float blend then reaches 1.1 * 10 = 11, while the angle blend limits the parameter to 1
    // and stops at 10.
    auto overshoot = [](float fraction) { return fraction * 1.1f; };
    TweenUtility::DoFloat([] { return 0.0f; }, [&](float v) { value = v; }, [] { return 10.0f; }, 0.5f)
        ->SetEase(overshoot);
    TweenUtility::DoAngleDegrees([] { return 0.0f; }, [&](float v) { angle = v; }, [] { return 10.0f; }, 0.5f)
        ->SetEase(overshoot);
    engine.RunFrames(30);
    EXPECT_NEAR(value, 11.0f, 1e-4f);
    EXPECT_NEAR(angle, 10.0f, 1e-4f);
}

TEST_F(TweenUtilityFixture, AngleBlendTakesTheShortWayWithoutWrapping) {
    struct Case {
        float from, to, t, expected;
    };
    // From 350 to 10 the difference of -340 becomes +20, so the halfway angle is 360 and is not
    // wrapped to 0. From 10 to 350 it becomes -20 and ends at -10. An exact half turn goes the
    // positive way, and two full turns count as no difference.
    const std::vector<Case> cases = {
        {350, 10, 0.25f, 355}, {350, 10, 0.5f, 360}, {350, 10, 1.0f, 370}, {10, 350, 0.5f, 0},
        {10, 350, 1.0f, -10},  {0, 180, 0.5f, 90},   {0, 720, 1.0f, 0},
    };
    for (const auto& c : cases) {
        // No case expects -1, so a setter that did not run can't pass by accident, not even where
        // the expected angle is 0.
        float angle = -1.0f;
        auto tween = Controlled(TweenUtility::DoAngleDegrees(
            [&] { return c.from; }, [&](float v) { angle = v; }, [&] { return c.to; }, 10.0f));
        At(c.t);
        EXPECT_NEAR(angle, c.expected, 1e-3f) << c.from << " to " << c.to << " at " << c.t;
        // The tween's callbacks refer to `angle` and `c` of this pass. Left alive, it would write
        // to a variable that no longer exists when the next case advances a frame.
        tween->Kill();
    }
    float radians = 0.0f;
    Controlled(TweenUtility::DoAngleRadians([] { return 0.0f; }, [&](float v) { radians = v; },
                                            [] { return 3.0f * 3.14159265f / 2.0f; }, 10.0f));
    At(0.5f);
    // The target 3 pi / 2 becomes a turn of -pi / 2, and half of that is -pi / 4.
    EXPECT_NEAR(radians, -3.14159265f / 4.0f, 1e-4f) << "270 degrees is reached by turning back 90";
}

TEST_F(TweenUtilityFixture, StartIsReadAtPlayAndTheTargetAtEveryUpdate) {
    float value = 4.0f;
    float target = 10.0f;
    int extraPlays = 0;
    auto tween = Controlled(TweenUtility::DoFloat([&] { return value; }, [&](float v) { value = v; },
                                                  [&] { return target; }, 10.0f));
    tween->SetDelay(0.5f);
    // The added callback must leave the reading of the start in place. The count and the value
    // checked below show that both happened.
    TweenUtility::AddOnPlay(tween, [&] { ++extraPlays; });
    value = 0.0f;  // read when the delay is over, not at creation
    eased = 0.5f;
    // The delay takes 30 frames and the 31st gives an update. Starting from 0, half of the way to
    // 10 is 5; a start read at creation would be 4 and give 7.
    engine.RunFrames(31);
    EXPECT_EQ(extraPlays, 1);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    // Only the target moves: 0 + 0.5 * 20 = 10. Had the start been read again as the current 5,
    // the result would be 12.5.
    target = 20.0f;
    At(0.5f);
    EXPECT_NEAR(value, 10.0f, 1e-4f);
}

TEST_F(TweenUtilityFixture, BezierPathSnapshotsLeadingPointsAndFollowsTheLastOne) {
    Vector3 a{0, 0, 0}, b{0, 3, 0}, c{3, 3, 0}, d{3, 0, 0};
    Vector3 point, tangent;
    auto tween = Controlled(TweenUtility::DoBezier4(
        [&](Vector3 p, Vector3 t) {
            point = p;
            tangent = t;
        },
        [&] { return a; }, [&] { return b; }, [&] { return c; }, [&] { return d; }, 10.0f));
    // This first update takes the snapshot, so it has to run before the points are changed below.
    At(0.0f);
    EXPECT_TRUE(tangent.Equals({0, 9, 0})) << "3 (b - a)";
    a = {100, 100, 100};
    b = c = a;
    d = {6, 0, 0};
    At(0.5f);
    // 0.125 a + 0.375 b + 0.375 c + 0.125 d with the snapshot a, b, c and the new d.
    EXPECT_NEAR(point.x, 0.375f * 3 + 0.125f * 6, 1e-5f);
    EXPECT_NEAR(point.y, 0.375f * 3 + 0.375f * 3, 1e-5f);
    tween->Complete();
    EXPECT_TRUE(point.Equals(d));
    // The old c is written out because the variable now holds 100s. The tangent is 3 * ({6, 0, 0}
    // - {3, 3, 0}) = {9, -9, 0}.
    EXPECT_TRUE(tangent.Equals((d - Vector3{3, 3, 0}) * 3.0f)) << "3 (d - c)";
}

TEST_F(TweenUtilityFixture, QuadraticPathWithEqualPointsStaysPut) {
    const ::Engine::Vector2 p{2, 5};
    std::vector<::Engine::Vector2> points;
    auto tween = TweenUtility::DoBezier3([&](::Engine::Vector2 v) { points.push_back(v); }, [&] { return p; },
                                         [&] { return p; }, [&] { return p; }, 0.25f);
    engine.RunFrames(20);
    // Without this check a setter that was not called would pass, since the loop below would have
    // nothing to test.
    ASSERT_FALSE(points.empty());
    for (const auto& v : points) {
        EXPECT_TRUE(v.Equals(p));
    }
}

TEST_F(TweenUtilityFixture, JellyEffectsWithFactorOneKeepTheScale) {
    auto object = ::Engine::SceneObject::Create("Jelly");
    auto& transform = object->transform();
    transform.SetLocalScale({2, 3, 4});
    // Both effects work on the same scale at once. Each frame is checked, including those past the
    // end at frame 30, so a brief deviation would show.
    TweenUtility::DoJellyPulse(transform, 1.0f, 0.5f);
    TweenUtility::DoJellyBounce(transform, 1.0f, 0.5f);
    for (int frame = 0; frame < 40; ++frame) {
        engine.RunFrames(1);
        EXPECT_NEAR((transform.localScale() - Vector3{2, 3, 4}).magnitude(), 0.0f, 1e-4f)
            << "frame " << frame;
    }
}

TEST_F(TweenUtilityFixture, JellyPulsePeaksAtTheFactorAndBounceSquashes) {
    auto object = ::Engine::SceneObject::Create("Jelly");
    auto& transform = object->transform();
    auto pulse = TweenUtility::DoJellyPulse(transform, 2.0f, 1.0f);
    engine.RunFrames(6);  // 0.1 s: the end of the first step
    EXPECT_NEAR(transform.localScale().x, 2.0f, 1e-3f);
    // The pulse is finished before the bounce begins, so that the two don't write the scale
    // together and the bounce starts from 1.
    pulse->Complete();
    EXPECT_NEAR(transform.localScale().x, 1.0f, 1e-3f);

    auto bounce = TweenUtility::DoJellyBounce(transform, 1.5f, 1.0f);
    EXPECT_FLOAT_EQ(bounce->Duration(), 1.0f);
    engine.RunFrames(9);  // 0.15 s
    EXPECT_GT(transform.localScale().x, 1.2f);
    EXPECT_LT(transform.localScale().y, 0.8f);
    EXPECT_FLOAT_EQ(transform.localScale().z, 1.0f);
    ::Engine::DestroyImmediate(object.get());
    engine.RunFrames(1);
    EXPECT_FALSE(bounce->IsActive()) << "linked to the object";
}

TEST_F(TweenUtilityFixture, DelayedCallsRunOnceAfterTheirDelay) {
    int calls = 0;
    TweenUtility::PlayDelayedCall(
        0.5f, [&] { ++calls; }, false);
    auto delay = TweenUtility::Delay(0.25f, true);
    // After 29 frames (0.483 s) the 0.5 s call is still due, while the separate 0.25 s delay ended
    // around frame 15. Five more frames pass the half second.
    engine.RunFrames(29);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(delay->IsActive());
    engine.RunFrames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenUtilityFixture, AddedCallbacksRunAfterTheOnesAlreadySet) {
    std::vector<int> order;
    auto tween = TweenUtility::DoFloat([] { return 0.0f; }, [](float) {}, [] { return 1.0f; }, 0.1f);
    tween->OnComplete([&] { order.push_back(1); })->OnKill([&] { order.push_back(3); });
    TweenUtility::AddOnComplete(tween, [&] { order.push_back(2); });
    TweenUtility::AddOnKill(tween, [&] { order.push_back(4); });
    // Complete also kills the tween, so one call fires both events. Callback 3 was registered
    // before 2 yet runs after it: the order is by event first and by registration within an event.
    tween->Complete();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace Utilities::Tweening
