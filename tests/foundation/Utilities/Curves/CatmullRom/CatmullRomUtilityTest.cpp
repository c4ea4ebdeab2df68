/*
 * Checks that the curve through four points covers the stretch between the middle two, with the
 * outer two shaping the direction at its ends. Both the point and the tangent are tested at t = 0
 * and t = 1, then the point alone halfway.
 */
#include "foundation/Utilities/Curves/CatmullRom/CatmullRomUtility.h"

#include <gtest/gtest.h>

namespace Utilities::Curves::CatmullRom {
namespace {

using ::Engine::Vector3;

TEST(CatmullRomUtilityTest, RunsFromTheSecondToTheThirdPointWithHermiteTangents) {
    const Vector3 a{0, 0, 0}, b{1, 0, 0}, c{2, 1, 0}, d{3, 1, 0};
    Vector3 tangent;
    EXPECT_TRUE(CatmullRomUtility::GetPointV3(a, b, c, d, 0.0f, tangent).Equals(b));
    // Half the distance between the neighbours of b, here (1, 0.5, 0). The same rule at c uses b
    // and d, so adjoining segments share a tangent at their common point.
    EXPECT_TRUE(tangent.Equals((c - a) * 0.5f));
    EXPECT_TRUE(CatmullRomUtility::GetPointV3(a, b, c, d, 1.0f, tangent).Equals(c));
    EXPECT_TRUE(tangent.Equals((d - b) * 0.5f));
    // Midpoint by hand: 0.5 (a (-0.125) + b (1.375) + c (1.375) + d (-0.125)).
    const auto mid = CatmullRomUtility::GetPointV3(a, b, c, d, 0.5f);
    EXPECT_NEAR(mid.x, 1.5f, 1e-6f);
    EXPECT_NEAR(mid.y, 0.5f, 1e-6f);
}

}  // namespace
}  // namespace Utilities::Curves::CatmullRom
