#pragma once

#include <iosfwd>
#include <string>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Math/Vector4.h"

namespace Engine {

// A 4x4 matrix acting on column vectors (M * v), stored column by column: the fields are
// named m<row><column>. Transforms compose right to left: (A * B) applies B first.
struct Matrix4x4 {
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                        const Vector4& column3)
        : m00(column0.x),
          m10(column0.y),
          m20(column0.z),
          m30(column0.w),
          m01(column1.x),
          m11(column1.y),
          m21(column1.z),
          m31(column1.w),
          m02(column2.x),
          m12(column2.y),
          m22(column2.z),
          m32(column2.w),
          m03(column3.x),
          m13(column3.y),
          m23(column3.z),
          m33(column3.w) {}

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() { return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}; }

    // Translation, then rotation, then scale applied to a point in reverse: T * R * S.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // Object-to-world matrix of an object at from looking at to.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
    // Projection in the OpenGL style: view space looks down -z, clip depth -1..1.
    // fieldOfView is the vertical angle in degrees.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }

    // Element at row, column (0..3 each); throws std::out_of_range otherwise.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    // Element by column-major index 0..15; throws std::out_of_range otherwise.
    float& operator[](int index);
    float operator[](int index) const;
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);

    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const { return Equals(identity()); }
    // Rotation part of a TRS matrix (scale divided out).
    Quaternion rotation() const;
    // Lengths of the first three columns (the scale of a TRS matrix without negative scale).
    Vector3 lossyScale() const;
    Vector3 GetPosition() const { return {m03, m13, m23}; }
    void SetTRS(const Vector3& position, const Quaternion& q, const Vector3& scale) {
        *this = TRS(position, q, scale);
    }

    // Full projective transform of a point (divides by w).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform of a point (the bottom row is ignored).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Transform of a direction (no translation).
    Vector3 MultiplyVector(const Vector3& vector) const;

    bool Equals(const Matrix4x4& other) const;
    std::string ToString() const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, const Vector4& v);
    // Approximate: every column equal as Vector4 ==.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

}  // namespace Engine
