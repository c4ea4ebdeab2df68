/*
 * Checks rotations mainly by what they do to vectors, since a quaternion and its negation stand
 * for the same turn. Hand-worked Euler cases fix the axis order and handedness that the later
 * tests rely on. Further tests read angles back, build rotations from directions or axes, and
 * check products, inverses and interpolation. Degenerate input such as zero vectors, parallel
 * directions and poles has its own cases, where often only part of the result is determined and
 * only that part is compared.
 */
#include "engine/Math/Quaternion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Engine {
namespace {

// Compares by component with an absolute tolerance, so it suits the unit-sized vectors used here;
// tests with more rounding pass a wider one.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct EulerCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// Each row is rotated by hand: z first, then x, then y, with a positive angle turning
// clockwise when looking along the axis. The mixed rows give different answers in any
// other order.
TEST(QuaternionTest, EulerRotatesAboutZThenXThenY) {
    const float s30 = 0.5f;
    const float c30 = std::sqrt(3.0f) / 2.0f;
    const EulerCase cases[] = {
        {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{90, 0, 0}, Vector3::up(), Vector3::forward()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{30, 0, 0}, Vector3::forward(), {0, -s30, c30}},
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},   // y first would give right
        {{0, 90, 90}, Vector3::right(), Vector3::up()},       // y first would give back
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},  // x first would give up
        {{90, 90, 90}, Vector3::right(), Vector3::right()},   // z: up, x: forward, y: right
        {{-90, 180, 0}, Vector3::forward(), Vector3::up()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.euler.ToString() + " * " + c.input.ToString());
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
        // The overload taking three floats must agree with the one taking a vector.
        ExpectNear(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z) * c.input, c.expected);
    }
}

struct EulerReadBack {
    Vector3 euler;
    Vector3 expected;
};

// Zero angles skip the trigonometry: the result must be the library's to the bit, the signs
// of zero components included (a race's poses are built from these).
TEST(QuaternionTest, EulerWithZeroAnglesIsTheLibrarysToTheBit) {
    // Rebuilds the full product y * x * z, with nothing skipped, as the reference. The right
    // operand acts first, so this turns about z, then x, then y.
    const auto reference = [](float x, float y, float z) {
        const auto axis = [](float degrees) {
            // A quaternion holds the sine and cosine of half the angle. Since the results are
            // compared bit by bit, the order of these float operations matters as well as the
            // formula.
            const float half = degrees * Mathf::Deg2Rad * 0.5f;
            return std::pair{std::sin(half), std::cos(half)};
        };
        const auto [sx, cx] = axis(x);
        const auto [sy, cy] = axis(y);
        const auto [sz, cz] = axis(z);
        return Quaternion{0.0f, sy, 0.0f, cy} * Quaternion{sx, 0.0f, 0.0f, cx} *
               Quaternion{0.0f, 0.0f, sz, cz};
    };
    // Mixes 0.0 and -0.0 because the sign of a zero angle passes through the sine into the
    // product. The 1e-30 entries are tiny but not zero, so a shortcut must not treat them as zero.
    const float angles[][3] = {{0.0f, 0.0f, 0.0f},    {-0.0f, 0.0f, -0.0f},  {0.0f, 37.5f, 0.0f},
                               {0.0f, 0.0f, -12.25f}, {-0.0f, -90.0f, 0.0f}, {10.0f, 0.0f, 1e-30f},
                               {0.0f, -0.0f, 200.0f}, {0.0f, 1e-30f, -0.0f}, {-0.0f, 0.0f, 540.0f},
                               {0.0f, -300.0f, 0.0f}};
    for (const auto& a : angles) {
        const Quaternion actual = Quaternion::Euler(a[0], a[1], a[2]);
        const Quaternion expected = reference(a[0], a[1], a[2]);
        for (int i = 0; i < 4; ++i) {
            // Plain float comparison calls 0.0 and -0.0 equal, so the raw bits are compared
            // instead.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(actual[i]), std::bit_cast<std::uint32_t>(expected[i]))
                << a[0] << " " << a[1] << " " << a[2] << " component " << i;
        }
    }
}

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
    const EulerReadBack cases[] = {
        {{10, 20, 30}, {10, 20, 30}},          {{0, 0, 0}, {0, 0, 0}},
        {{-10, -20, -30}, {350, 340, 330}},    {{0, 370, 0}, {0, 10, 0}},
        {{45, 180, 270}, {45, 180, 270}},      {{-89, 359.5f, 1}, {271, 359.5f, 1}},
        {{100, 0, 0}, {80, 180, 180}},  // past the pole: the same rotation, read the other way
        {{0, -0.0001f, 0}, {0, 359.9999f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.euler.ToString());
        const Quaternion q = Quaternion::Euler(c.euler);
        const Vector3 read = q.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(read[axis], 0.0f);
            // The upper bound is strict. Wrapping a tiny negative angle by adding 360 can round to
            // exactly 360 in float, which would break this range.
            EXPECT_LT(read[axis], 360.0f);
            // Measures the difference around the circle, so a reading just below 360 still matches
            // an expected 0.
            EXPECT_NEAR(Mathf::DeltaAngle(read[axis], c.expected[axis]), 0.0f, 2e-3f) << "axis " << axis;
        }
        // Whatever angles were read, building a rotation from them must give the original one
        // back.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(read), q), 0.0f, 1e-2f);
    }
}

// With x at 90 or -90 the y and z turns share one axis, so only their combination is fixed and
// many angle triples describe the same rotation. The test therefore compares where the three axes
// end up, not the angles.
TEST(QuaternionTest, EulerAnglesAtThePoleKeepTheRotation) {
    for (const Vector3 euler : {Vector3{90, 30, 20}, Vector3{-90, 30, 20}, Vector3{90, 0, 0}}) {
        SCOPED_TRACE(euler.ToString());
        const Quaternion q = Quaternion::Euler(euler);
        const Vector3 read = q.eulerAngles();
        for (const Vector3 probe : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
            ExpectNear(Quaternion::Euler(read) * probe, q * probe, 1e-3f);
        }
    }
}

struct LookCase {
    Vector3 forward;
    Vector3 up;
};

TEST(QuaternionTest, LookRotationBuildsTheBasisFromForwardAndUp) {
    // Covers inputs that are not unit length, an up vector not perpendicular to forward, such as
    // (0.3, 1, 0.1) against (1, 2, 3), and an upside-down view.
    const LookCase cases[] = {
        {{0, 0, 1}, {0, 1, 0}},  {{1, 0, 0}, {0, 1, 0}},       {{0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}},      {{1, 2, 3}, {0.3f, 1, 0.1f}},
        {{0, 0, 5}, {0, 3, 0}},  {{-2, 0.5f, -1}, {0, -1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forward.ToString() + " up " + c.up.ToString());
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        const Vector3 forward = c.forward.normalized();
        // Forward is kept exactly and up is only a hint: right is up cross forward, and the true
        // up is then rebuilt from forward and right. This order gives the left-handed basis the
        // other tests expect.
        const Vector3 right = Vector3::Cross(c.up, forward).normalized();
        ExpectNear(q * Vector3::forward(), forward);
        ExpectNear(q * Vector3::right(), right);
        ExpectNear(q * Vector3::up(), Vector3::Cross(forward, right));
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(QuaternionTest, LookRotationDegenerateInputs) {
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()).Equals(Quaternion::identity()));
    // A forward vector this short has no usable direction and counts as zero, giving exactly the
    // identity.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3{1e-7f, 0, 0}).Equals(Quaternion::identity()));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity());
    // Up along forward still points forward where asked.
    ExpectNear(Quaternion::LookRotation(Vector3::up(), Vector3::up()) * Vector3::forward(), Vector3::up());
    // When up is parallel to forward their cross product is zero, so the roll is arbitrary and
    // only the forward direction is checked.
    ExpectNear(Quaternion::LookRotation(Vector3::back(), Vector3::back()) * Vector3::forward(),
               Vector3::back());
}

TEST(QuaternionTest, AngleAxisAndFromToAgreeWithTheHandedness) {
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
    // The axis need not be unit length, but a zero axis names no direction and gives no rotation.
    ExpectNear(Quaternion::AngleAxis(90, Vector3{0, 5, 0}) * Vector3::forward(), Vector3::right());
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());

    const Vector3 pairs[][2] = {{Vector3::forward(), Vector3::right()},
                                {Vector3{1, 2, 3}, Vector3{-3, 0.5f, 2}},
                                {Vector3::up(), Vector3::down()},
                                {Vector3::right() * 4.0f, Vector3::right()}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair[0].ToString() + " -> " + pair[1].ToString());
        // A rotation keeps length, so both sides are normalized to compare direction alone.
        ExpectNear(Quaternion::FromToRotation(pair[0], pair[1]) * pair[0].normalized(), pair[1].normalized());
    }

    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(70, Vector3{0, 0, -2}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    // The axis comes back at unit length, so (0, 0, -2) reads as back.
    ExpectNear(axis, Vector3::back());
}

TEST(QuaternionTest, ProductAppliesTheRightOperandFirst) {
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
    const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right());
    // pitch first: forward -> down, then yaw keeps down.
    ExpectNear((yaw * pitch) * Vector3::forward(), Vector3::down());
    // yaw first: forward -> right, then pitch keeps right.
    ExpectNear((pitch * yaw) * Vector3::forward(), Vector3::right());
    // The same right-first rule explains the Euler order: z stands rightmost and acts first, y
    // leftmost and last.
    EXPECT_EQ(Quaternion::Euler(30, 40, 50),
              Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50));
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(12, -70, 33);
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), Vector3{1, 2, 3});
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
}

TEST(QuaternionTest, InterpolationTakesTheShorterArc) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::up());
    // Negating all four components leaves the rotation unchanged but puts it on the far side for
    // interpolation. Without a sign check, halfway to it would be 135 degrees from the start
    // instead of 45.
    const Quaternion bNegated{-b.x, -b.y, -b.z, -b.w};
    for (const auto& end : {b, bNegated}) {
        EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, end, 0.5f)), 45.0f, 1e-3f);
        // Lerp matches Slerp here because t is 0.5; at other values the two angles can differ.
        EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Lerp(a, end, 0.5f)), 45.0f, 1e-3f);
    }
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 3.0f)), 90.0f, 1e-3f);  // clamped
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::SlerpUnclamped(a, b, 1.5f)), 135.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30.0f, 1e-3f);
    // The limit of 120 exceeds the 90 degrees left, so the turn stops at the target.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 120), b);
    EXPECT_EQ(Quaternion::Angle(b, bNegated), 0.0f);
}

TEST(QuaternionTest, NormalizeOfZeroIsIdentity) {
    // A zero quaternion has no direction to scale up, so the identity stands in for a division by
    // zero.
    EXPECT_TRUE(Quaternion::Normalize(Quaternion{0, 0, 0, 0}).Equals(Quaternion::identity()));
    const Quaternion n = Quaternion{0, 2, 0, 2}.normalized();
    EXPECT_NEAR(Quaternion::Dot(n, n), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace Engine
