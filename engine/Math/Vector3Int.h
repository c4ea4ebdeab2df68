/*
 * Provides integer vector arithmetic for grid positions, with conversions to and from the float
 * Vector3 and a hash for use as a key in unordered containers. Arithmetic returns new values,
 * while the compound operators, Set and Clamp change the object in place. Lengths are computed in
 * int first and turned into float only for the square root, so the int range limits them. Equality
 * and the hash both look at exactly the three components, which keeps them consistent.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "engine/Math/Vector3.h"

namespace Engine {

// A 3-D vector of ints (grid cells). Converts implicitly to Vector3.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    // A float represents every integer exactly only up to 16777216 in magnitude; larger components
    // may be rounded here.
    constexpr operator Vector3() const {  // NOLINT(google-explicit-constructor)
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    // Component by index 0..2; throws std::out_of_range otherwise.
    int& operator[](int index);
    int operator[](int index) const;

    void Set(int newX, int newY, int newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    // The sum must fit an int: a single component of 46340 still does, 46341 does not. magnitude()
    // and Distance inherit this limit, because they take the root of this sum.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    // Clamps each component into min..max.
    void Clamp(const Vector3Int& min, const Vector3Int& max);
    std::string ToString() const;

    // The subtraction happens in int before any conversion, so the difference has to fit as well
    // as its squares.
    static float Distance(const Vector3Int& a, const Vector3Int& b) { return (a - b).magnitude(); }
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // The three conversions from Vector3 differ only in the Mathf rounding they apply to each
    // component.
    static Vector3Int FloorToInt(const Vector3& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(const Vector3& v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(const Vector3& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    // The compound forms reuse the binary operators, so a change to the arithmetic there carries
    // over to them.
    Vector3Int& operator+=(const Vector3Int& o) { return *this = *this + o; }
    Vector3Int& operator-=(const Vector3Int& o) { return *this = *this - o; }
    Vector3Int& operator*=(int d) { return *this = *this * d; }

    friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a) { return {-a.x, -a.y, -a.z}; }
    // Multiplies component by component like Scale and is not a dot product: (2, 3, 4) * (5, 6, 7)
    // gives (10, 18, 28).
    friend constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    friend constexpr Vector3Int operator*(const Vector3Int& a, int d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3Int operator*(int d, const Vector3Int& a) { return {a.x * d, a.y * d, a.z * d}; }
    // Integer division, truncating towards zero.
    friend constexpr Vector3Int operator/(const Vector3Int& a, int d) { return {a.x / d, a.y / d, a.z / d}; }
    friend constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) = default;
};

std::ostream& operator<<(std::ostream& out, const Vector3Int& v);

}  // namespace Engine

template <>
struct std::hash<Engine::Vector3Int> {
    std::size_t operator()(const Engine::Vector3Int& v) const noexcept {
        // Starts from x and folds in y, then z. Each step mixes shifted copies of the running
        // hash, so the position of a value matters and permutations such as (1, 2, 3) and (3, 2,
        // 1) do not collide merely by holding the same numbers.
        std::size_t h = std::hash<int>{}(v.x);
        h ^= std::hash<int>{}(v.y) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h ^= std::hash<int>{}(v.z) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h;
    }
};
