/*
 * Checks 4x4 transforms against the same work done with vectors and quaternions. A shared table of
 * poses, covering no change, a quarter turn, a mixed pose with uneven scale and a mirrored axis,
 * feeds the composition and inverse tests. The rest cover reading a pose back, multiplication
 * order, perspective projection and element access.
 */
#include "engine/Math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 10}, {30, -45, 60}, {2, 3, 0.5f}},
    {{0, 0, 0}, {0, 0, 0}, {-1, 2, 1}},
};

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates) {
    const Vector3 point{0.3f, -1, 2};
    for (const auto& pose : kPoses) {
        SCOPED_TRACE(pose.euler.ToString());
        const Quaternion rotation = Quaternion::Euler(pose.euler);
        const Matrix4x4 m = Matrix4x4::TRS(pose.position, rotation, pose.scale);
        // The expected point is built without matrices, in the order scale, rotate, translate.
        // With uneven scale, swapping the first two would give another point.
        const Vector3 expected = pose.position + rotation * Vector3::Scale(pose.scale, point);
        ExpectNear(m.MultiplyPoint3x4(point), expected);
        ExpectNear(m.MultiplyPoint(point), expected);
        // MultiplyVector treats its input as a direction, so the translation is left out.
        ExpectNear(m.MultiplyVector(point), rotation * Vector3::Scale(pose.scale, point));
        ExpectNear(m.GetPosition(), pose.position);
    }
}

TEST(Matrix4x4Test, InverseUndoesTrs) {
    for (const auto& pose : kPoses) {
        SCOPED_TRACE(pose.euler.ToString());
        const Matrix4x4 m = Matrix4x4::TRS(pose.position, Quaternion::Euler(pose.euler), pose.scale);
        const Matrix4x4 inverse = m.inverse();
        EXPECT_EQ(inverse * m, Matrix4x4::identity());
        EXPECT_EQ(m * inverse, Matrix4x4::identity());
        // Uses a point away from the origin, so a wrong translation in the inverse would show too.
        ExpectNear(inverse.MultiplyPoint(m.MultiplyPoint(Vector3{5, -6, 7})), Vector3{5, -6, 7});
    }
}

// Scaling y by 0 flattens space and cannot be undone, so the inverse is the zero matrix, and
// callers can detect the case by a determinant of 0.
TEST(Matrix4x4Test, SingularMatrixInvertsToZero) {
    const Matrix4x4 flat = Matrix4x4::Scale(Vector3{1, 0, 1});
    EXPECT_TRUE(flat.inverse().Equals(Matrix4x4::zero()));
    EXPECT_EQ(flat.determinant(), 0.0f);
}

TEST(Matrix4x4Test, RotationAndScaleReadBackFromTrs) {
    const Quaternion q = Quaternion::Euler(20, 130, -15);
    const Matrix4x4 m = Matrix4x4::TRS(Vector3{1, 2, 3}, q, Vector3{2, 0.5f, 4});
    EXPECT_EQ(m.rotation(), q);
    ExpectNear(m.lossyScale(), Vector3{2, 0.5f, 4});
}

TEST(Matrix4x4Test, ProductAppliesTheRightOperandFirst) {
    // Scaling first takes x from 1 to 2 and the move then makes it 3. The other order would give
    // 4.
    const Matrix4x4 m = Matrix4x4::Translate(Vector3{1, 0, 0}) * Matrix4x4::Scale(Vector3{2, 2, 2});
    ExpectNear(m.MultiplyPoint(Vector3::right()), Vector3{3, 0, 0});
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumToClipSpace) {
    // The view looks along negative z: the near plane at 0.5 maps to depth -1 and the far plane at
    // 100 to +1.
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, 0.5f, 100);
    ExpectNear(p.MultiplyPoint(Vector3{0, 0, -0.5f}), Vector3{0, 0, -1});
    ExpectNear(p.MultiplyPoint(Vector3{0, 0, -100}), Vector3{0, 0, 1}, 1e-3f);
    // At depth 10 a 90 degree field of view spans y -10..10 and x -20..20 (aspect 2).
    const Vector3 corner = p.MultiplyPoint(Vector3{20, 10, -10});
    EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
}

TEST(Matrix4x4Test, ElementsAreAddressedByRowAndColumn) {
    Matrix4x4 m = Matrix4x4::identity();
    // Row 1, column 3 lies at 1 + 3 * 4 = 13 in column-major order.
    m(1, 3) = 7;
    EXPECT_EQ(m.m13, 7.0f);
    EXPECT_EQ(m[13], 7.0f);  // column-major index
    EXPECT_TRUE(m.GetColumn(3).Equals(Vector4{0, 7, 0, 1}));
    EXPECT_TRUE(m.GetRow(1).Equals(Vector4{0, 1, 0, 7}));
    // Row 4 must be rejected by itself: as a flat index, 4 + 0 * 4 is still within the 16
    // elements.
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m[16], std::out_of_range);
}

}  // namespace
}  // namespace Engine
