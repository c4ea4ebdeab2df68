/*
 * Checks 3D vector arithmetic and the conventions it rests on: left-handed axes, approximate
 * equality through the operator and an exact Equals. Other tests cover projection, stepping
 * towards a target, rotational blending and damping, including zero, opposite and out-of-range
 * input. Because the operator tolerates small differences, tests that need exact values use
 * Equals.
 */
#include "engine/Math/Vector3.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct NormalizeCase {
    Vector3 input;
    Vector3 expected;
};

TEST(Vector3Test, NormalizeGivesZeroAtOrBelowTheTinyLengthLimit) {
    const NormalizeCase cases[] = {
        {{1e-6f, 0, 0}, Vector3::zero()},         {{0, 0, 1e-5f}, Vector3::zero()},
        {{5e-6f, 5e-6f, 5e-6f}, Vector3::zero()},  // length 8.7e-6
        {{0, 2e-5f, 0}, Vector3::up()},           {{3, 0, 4}, {0.6f, 0, 0.8f}},
        {{-10, 0, 0}, Vector3::left()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.input.normalized(), c.expected) << c.input.ToString();
        // The in-place Normalize must follow the same limit as the normalized copy, so both run on
        // each case.
        Vector3 inPlace = c.input;
        inPlace.Normalize();
        EXPECT_EQ(inPlace, c.expected) << c.input.ToString();
    }
}

TEST(Vector3Test, EqualityIsApproximateWhileEqualsIsExact) {
    const Vector3 a{1, 2, 3};
    // Differs from a by about 4e-6 in z: close enough for the operator, but not for Equals. A
    // difference of 0.001 is too much for both.
    const Vector3 nearby{1, 2, 3.000004f};
    EXPECT_TRUE(a == nearby);
    EXPECT_FALSE(a.Equals(nearby));
    EXPECT_TRUE(a != Vector3(1, 2, 3.001f));
    EXPECT_TRUE(a.Equals(Vector3{1, 2, 3}));
}

TEST(Vector3Test, CrossFollowsTheLeftHandedAxes) {
    // The three products cycle through the axes; swapping the operands of any of them would flip
    // the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
}

TEST(Vector3Test, AnglesAreUnsignedOrSignedAboutTheAxis) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::back()), 180.0f, 1e-4f);
    // A zero vector has no direction, so its angle is defined as 0 rather than a failed division.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
    // Forward to right is positive about up, the same sense in which a positive yaw turns a
    // quaternion.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
}

TEST(Vector3Test, ProjectionsSplitAVectorIntoLineAndPlaneParts) {
    const Vector3 v{3, 4, 5};
    // The length of the target line does not matter: (3 * 0 + 4 * 2 + 5 * 0) / 4 * 2 gives y = 4.
    // A zero line would divide by zero, so that case returns zero.
    EXPECT_EQ(Vector3::Project(v, Vector3{0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::Reflect(Vector3{1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
}

TEST(Vector3Test, StepFunctionsStopAtTheTargetOrLimit) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3{10, 0, 0}, 3), Vector3(3, 0, 0));
    // The step of 3 is longer than the distance of 1, so the result is the target itself and does
    // not pass it.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3{1, 0, 0}, 3), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3{0, 0, 10}, 2), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3{0, 0, 1}, 2), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), 2.0f), Vector3::one());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), 2.0f), Vector3(2, 2, 2));
}

TEST(Vector3Test, RotationalInterpolationTurnsDirectionAndBlendsLength) {
    // Direction and length are blended separately: halfway between lengths 1 and 3 is 2, and
    // halfway through the right angle is 45 degrees.
    const Vector3 half = Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f);
    EXPECT_NEAR(half.magnitude(), 2.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::forward()), 45.0f, 1e-3f);

    const Vector3 turned =
        Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 30.0f * Mathf::Deg2Rad, 0.0f);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward()), 30.0f, 1e-3f);
    EXPECT_NEAR(turned.magnitude(), 1.0f, 1e-5f);
    // Opposite directions still turn (about some perpendicular axis).
    const Vector3 fromOpposite =
        Vector3::RotateTowards(Vector3::forward(), Vector3::back(), Mathf::PI / 2, 0.0f);
    EXPECT_NEAR(Vector3::Angle(fromOpposite, Vector3::forward()), 90.0f, 1e-3f);
}

TEST(Vector3Test, SmoothDampApproachesWithoutOvershooting) {
    Vector3 position = Vector3::zero();
    Vector3 velocity = Vector3::zero();
    const Vector3 target{10, 0, -5};
    float lastDistance = Vector3::Distance(position, target);
    for (int step = 0; step < 200; ++step) {
        // The velocity is updated by reference and must be kept between calls, or each step would
        // start from rest.
        position = Vector3::SmoothDamp(position, target, velocity, 0.3f, Mathf::Infinity, 0.02f);
        const float distance = Vector3::Distance(position, target);
        ASSERT_LE(distance, lastDistance + 1e-5f) << "step " << step;
        // The dot product turns negative once the position passes the target along its own
        // direction, which the distance check alone could miss.
        ASSERT_GE(Vector3::Dot(target - position, target), -1e-4f) << "overshot at step " << step;
        lastDistance = distance;
    }
    EXPECT_NEAR(lastDistance, 0.0f, 1e-3f);
}

TEST(Vector3Test, IndexingReachesComponentsAndRejectsOthers) {
    Vector3 v{1, 2, 3};
    v[2] = 7;
    EXPECT_EQ(v[0] + v[1] + v[2], 10.0f);
    // Both ends are checked, so a negative index throws as well.
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
}

TEST(Vector3Test, ConvertsToAndFromVector2) {
    // Both conversions are implicit: going to 3D sets z to 0, and going to 2D silently drops z.
    const Vector3 fromTwo = Vector2{1, 2};
    EXPECT_TRUE(fromTwo.Equals(Vector3{1, 2, 0}));
    const Vector2 dropped = Vector3{1, 2, 3};
    EXPECT_TRUE(dropped.Equals(Vector2{1, 2}));
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
}

}  // namespace
}  // namespace Engine
