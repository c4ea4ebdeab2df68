/*
 * Checks component-wise helpers for float and integer vectors: rounding, reductions to one number,
 * component reordering and rotation. The cases concentrate on the points where conversions differ,
 * namely ties, negative values and results that do not fit an int.
 */
#include "foundation/Utilities/Engine/VectorsExtensions.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Utilities::Engine::VectorsExtensions;

TEST(VectorsExtensionsTest, RoundingGoesHalfToEven) {
    // Ties go to the even neighbour: 0.5 becomes 0 and 1.5 becomes 2, where rounding half up would
    // give 1 and 2.
    EXPECT_TRUE(VectorsExtensions::Round(Engine::Vector2{0.5f, 1.5f}).Equals({0, 2}));
    EXPECT_TRUE(VectorsExtensions::Round(Engine::Vector2{-0.5f, -1.5f}).Equals({0, -2}));
    EXPECT_EQ(VectorsExtensions::RoundToInt(Engine::Vector3{2.5f, 3.5f, -2.6f}),
              (Engine::Vector3Int{2, 4, -3}));
    // Floor moves towards negative infinity, so -0.1 gives -1 and not 0. Values beyond the int
    // range saturate at its limits.
    EXPECT_EQ(VectorsExtensions::FloorToInt(Engine::Vector2{-0.1f, 1e20f}),
              (Engine::Vector2Int{-1, std::numeric_limits<int>::max()}));
    EXPECT_EQ(VectorsExtensions::CeilToInt(Engine::Vector2{0.1f, -1e20f}),
              (Engine::Vector2Int{1, std::numeric_limits<int>::min()}));
}

TEST(VectorsExtensionsTest, ReductionsOfFloatAndIntegerVectors) {
    // The division is done in floating point; integer division would give 1.
    EXPECT_FLOAT_EQ(VectorsExtensions::Average(Engine::Vector2Int{1, 2}), 1.5f);
    EXPECT_FLOAT_EQ(VectorsExtensions::Min(Engine::Vector3Int{3, -1, 2}), -1.0f);
    EXPECT_EQ(VectorsExtensions::Max(Engine::Vector3Int{3, -1, 2}), 3);
    EXPECT_FLOAT_EQ(VectorsExtensions::Average(Engine::Vector4{1, 2, 3, 6}), 3);
    EXPECT_FLOAT_EQ(VectorsExtensions::Max(Engine::Vector4{1, 9, 3, 6}), 9);
    // The integer sum wraps before converting.
    EXPECT_FLOAT_EQ(VectorsExtensions::Average(Engine::Vector2Int{std::numeric_limits<int>::max(), 1}),
                    -1073741824.0f);
    // The smallest int has no positive counterpart, so its absolute value stays as it is.
    EXPECT_EQ(VectorsExtensions::Abs(Engine::Vector2Int{-3, std::numeric_limits<int>::min()}),
              (Engine::Vector2Int{3, std::numeric_limits<int>::min()}));
}

TEST(VectorsExtensionsTest, SwizzlesAndRotation) {
    Engine::Vector3 v{1, 2, 3};
    // The suffix lists the source components in output order, with 0 for a constant zero. From (1,
    // 2, 3), zy gives (3, 2), and the conversion to three components fills z with 0.
    EXPECT_TRUE(Engine::Vector3(VectorsExtensions::ToV2_zy(v)).Equals({3, 2, 0}));
    EXPECT_TRUE(VectorsExtensions::ToV3_xz0(v).Equals({1, 3, 0}));
    EXPECT_TRUE(VectorsExtensions::ToV3_0yx(Engine::Vector2{1, 2}).Equals({0, 2, 1}));
    EXPECT_TRUE(VectorsExtensions::SetW(Engine::Vector4{1, 2, 3, 4}, 9).w == 9);
    // A quarter turn about the up axis takes forward to right, which fixes the sign convention for
    // angles.
    EXPECT_TRUE(VectorsExtensions::Rotate(Engine::Vector3::forward(),
                                          Engine::Quaternion::AngleAxis(90, Engine::Vector3::up())) ==
                Engine::Vector3::right());
}

}  // namespace
