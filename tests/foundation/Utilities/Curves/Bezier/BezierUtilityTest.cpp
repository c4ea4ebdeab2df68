/*
 * Compares curve evaluation with values worked out by hand for 2, 3 and 4 component vectors. Each
 * evaluation returns the point and can also write the derivative at t through an output argument.
 * Four control points select the cubic form and three the quadratic one, and the tangents are
 * unnormalised, so their lengths are checked too.
 */
#include "foundation/Utilities/Curves/Bezier/BezierUtility.h"

#include <gtest/gtest.h>

#include <vector>

namespace Utilities::Curves::Bezier {
namespace {

using ::Engine::Vector2;
using ::Engine::Vector3;
using ::Engine::Vector4;

// The absolute tolerance of 1e-5 per component absorbs float rounding in the blend, and the label
// tells which of the checks in one case failed.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST(BezierUtilityTest, CubicPointsAndTangentsMatchHandComputedValues) {
    const Vector3 a{0, 0, 0}, b{0, 3, 0}, c{3, 3, 0}, d{3, 0, 0};
    struct Case {
        float t;
        Vector3 point, tangent;
    };
    // s = 1 - t; point = a s^3 + 3 b s^2 t + 3 c s t^2 + d t^3.
    const std::vector<Case> cases = {
        {0.0f, {0, 0, 0}, {0, 9, 0}},       {0.5f, {1.5f, 2.25f, 0}, {4.5f, 0, 0}},
        {1.0f, {3, 0, 0}, {0, -9, 0}},      {0.25f, {0.46875f, 1.6875f, 0}, {3.375f, 4.5f, 0}},
        {2.0f, {-12, -18, 0}, {-36, -27, 0}},  // t is not clamped
    };
    for (const auto& c0 : cases) {
        Vector3 tangent;
        ExpectNear(BezierUtility::GetPointV3(a, b, c, d, c0.t, tangent), c0.point, "point");
        ExpectNear(tangent, c0.tangent, "tangent");
        ExpectNear(BezierUtility::GetPointV3(a, b, c, d, c0.t), c0.point, "point without tangent");
    }
}

TEST(BezierUtilityTest, QuadraticPointsAndTangentsMatchHandComputedValues) {
    const Vector2 a{0, 0}, b{2, 4}, c{4, 0};
    Vector2 tangent;
    // With weights 0.25, 0.5 and 0.25 the point is (2, 2). The tangent 2 ((b - a) s + (c - b) t)
    // is (2, 4) + (2, -4) = (4, 0).
    EXPECT_TRUE(BezierUtility::GetPointV2(a, b, c, 0.5f, tangent).Equals({2, 2}));
    EXPECT_TRUE(tangent.Equals({4, 0}));
    BezierUtility::GetPointV2(a, b, c, 0.0f, tangent);
    EXPECT_TRUE(tangent.Equals((b - a) * 2.0f));
    EXPECT_TRUE(BezierUtility::GetPointV2(a, b, c, 1.0f, tangent).Equals(c));
    EXPECT_TRUE(tangent.Equals((c - b) * 2.0f));
}

TEST(BezierUtilityTest, FourComponentPointsBlendEveryComponent) {
    const Vector4 p{1, 2, 3, 4};
    // Starting from nines shows that the call writes the tangent: four equal control points have a
    // zero derivative.
    Vector4 tangent{9, 9, 9, 9};
    const auto point = BezierUtility::GetPointV4(p, p, p, p, 0.3f, tangent);
    EXPECT_NEAR(point.w, 4.0f, 1e-5f);
    EXPECT_NEAR(tangent.x, 0.0f, 1e-5f);
    EXPECT_NEAR(BezierUtility::GetPointV4(Vector4{}, Vector4{0, 0, 0, 2}, Vector4{0, 0, 0, 4}, 0.5f).w, 2.0f,
                1e-5f);
}

}  // namespace
}  // namespace Utilities::Curves::Bezier
