/*
 * Implements the 4x4 transform matrix: builders for object transforms and projections, element
 * access, inversion, point and vector transforms, comparison and text output. The object builders
 * all go through TRS, which writes the rotated and scaled axes and the position straight into the
 * columns. Indexed access by row and column is turned into a column-major index and checked there
 * again, so bad indices throw. Inverse, transpose and determinant copy the matrix into glm and,
 * where the result is a matrix, copy it back. Products and point transforms read the fields
 * directly.
 */
#include "engine/Math/Matrix4x4.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <ostream>
#include <stdexcept>

namespace Engine {

namespace {

// Puts element (row, column) at row + 4 * column, the layout that the matrix product below indexes
// by hand.
std::array<float, 16> ColumnMajor(const Matrix4x4& m) {
    return {m.m00, m.m10, m.m20, m.m30, m.m01, m.m11, m.m21, m.m31,
            m.m02, m.m12, m.m22, m.m32, m.m03, m.m13, m.m23, m.m33};
}

glm::mat4 ToGlm(const Matrix4x4& m) {
    glm::mat4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // glm indexes by column first and row second, the reverse of operator() here; swapping
            // the two would silently transpose the matrix.
            result[column][row] = m(row, column);
        }
    }
    return result;
}

Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            result(row, column) = g[column][row];
        }
    }
    return result;
}

}  // namespace

// Each of the first three columns is where a unit axis lands after scaling and rotating, which
// equals T * R * S without any matrix product. With no rotation, scale (2, 3, 4) and position (5,
// 6, 7), the point (1, 1, 1) goes to (7, 9, 11). The rotation is expected to be unit length.
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const Vector3 right = rotation * Vector3::right() * scale.x;
    const Vector3 up = rotation * Vector3::up() * scale.y;
    const Vector3 forward = rotation * Vector3::forward() * scale.z;
    return {{right.x, right.y, right.z, 0.0f},
            {up.x, up.y, up.z, 0.0f},
            {forward.x, forward.y, forward.z, 0.0f},
            {position.x, position.y, position.z, 1.0f}};
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    return TRS(offset, Quaternion::identity(), Vector3::one());
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    return TRS(Vector3::zero(), rotation, Vector3::one());
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    return TRS(Vector3::zero(), Quaternion::identity(), scale);
}

// When from equals to, the direction is zero and LookRotation gives identity, leaving a pure
// translation.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 m;
    m.m00 = f / aspect;
    m.m11 = f;
    m.m22 = (zFar + zNear) / depth;
    m.m23 = 2.0f * zFar * zNear / depth;
    // Makes w equal to -z, so the later divide by w shrinks distant points. With zNear 1 and zFar
    // 3, m22 is -2 and m23 is -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    // Starting from identity keeps w at 1, so depth stays linear. With zNear 1 and zFar 3, m22 is
    // -1 and m23 is -2, taking z = -1 to -1 and z = -3 to 1.
    Matrix4x4 m = identity();
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

float& Matrix4x4::operator()(int row, int column) {
    // Both parts are checked before they are combined: (4, 0) would otherwise become the valid
    // index 4 and reach m01.
    if (row < 0 || row > 3 || column < 0 || column > 3) {
        throw std::out_of_range(fmt::format("Invalid Matrix4x4 element ({}, {})", row, column));
    }
    return (*this)[row + column * 4];
}

float Matrix4x4::operator()(int row, int column) const {
    // The cast only reuses the checked lookup; the element is returned by value, so nothing is
    // written.
    return const_cast<Matrix4x4&>(*this)(row, column);
}

float& Matrix4x4::operator[](int index) {
    // Members in column-major order.
    static constexpr float Matrix4x4::*kElements[16] = {
        &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
        &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
        &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};
    if (index < 0 || index > 15) {
        throw std::out_of_range("Invalid Matrix4x4 index " + std::to_string(index));
    }
    // The table of member pointers maps an index to a named field, for example 6 to m21, without
    // treating separate fields as one array.
    return this->*kElements[index];
}

float Matrix4x4::operator[](int index) const {
    return const_cast<Matrix4x4&>(*this)[index];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

// A bad index throws on the first pass, before any element has changed.
void Matrix4x4::SetColumn(int index, const Vector4& column) {
    for (int row = 0; row < 4; ++row) {
        (*this)(row, index) = column[row];
    }
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    for (int column = 0; column < 4; ++column) {
        (*this)(index, column) = row[column];
    }
}

Matrix4x4 Matrix4x4::inverse() const {
    const glm::mat4 g = ToGlm(*this);
    const float det = glm::determinant(g);
    // The inverse divides by the determinant, so a zero or non-finite one is caught first instead
    // of spreading infinities or NaNs.
    if (det == 0.0f || !std::isfinite(det)) {
        return zero();
    }
    return FromGlm(glm::inverse(g));
}

Matrix4x4 Matrix4x4::transpose() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4x4::determinant() const {
    return glm::determinant(ToGlm(*this));
}

// LookRotation normalises forward and rebuilds the right axis from up and forward, so positive
// column scales drop out and the first column is never read.
Quaternion Matrix4x4::rotation() const {
    const Vector3 forward{m02, m12, m22};
    const Vector3 up{m01, m11, m21};
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::lossyScale() const {
    return {Vector3{m00, m10, m20}.magnitude(), Vector3{m01, m11, m21}.magnitude(),
            Vector3{m02, m12, m22}.magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector3 affine = MultiplyPoint3x4(p);
    // The bottom row gives w. For a TRS matrix it is 1 and the result matches MultiplyPoint3x4;
    // for a Perspective matrix it is -z.
    const float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    return affine / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves out the fourth column, so position has no effect, but scale still changes the length.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

bool Matrix4x4::Equals(const Matrix4x4& other) const {
    for (int i = 0; i < 16; ++i) {
        // Exact comparison: a NaN element makes a matrix unequal even to itself, while 0 and -0
        // match. isIdentity relies on this, so tiny rounding errors make it false.
        if ((*this)[i] != other[i]) {
            return false;
        }
    }
    return true;
}

std::string Matrix4x4::ToString() const {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        text += fmt::format("{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", (*this)(row, 0), (*this)(row, 1),
                            (*this)(row, 2), (*this)(row, 3));
    }
    return text;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // The elements are read without the checked accessors, which cost more than the sums.
    const std::array<float, 16> x = ColumnMajor(a);
    const std::array<float, 16> y = ColumnMajor(b);
    std::array<Vector4, 4> columns;
    for (std::size_t column = 0; column < 4; ++column) {
        std::array<float, 4> sums{};
        for (std::size_t row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (std::size_t k = 0; k < 4; ++k) {
                // Walks along a row of a and down a column of b. For row 1, column 2 that pairs
                // x[1], x[5], x[9], x[13] with y[8] to y[11].
                sum += x[row + 4 * k] * y[k + 4 * column];
            }
            sums[row] = sum;
        }
        columns[column] = Vector4(sums[0], sums[1], sums[2], sums[3]);
    }
    return {columns[0], columns[1], columns[2], columns[3]};
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        if (a.GetColumn(column) != b.GetColumn(column)) {
            return false;
        }
    }
    return true;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) {
    return out << m.ToString();
}

}  // namespace Engine
