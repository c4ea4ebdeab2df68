/*
 * Provides an integer pair with exact equality and a matching hash, so it can serve as a key in
 * unordered containers. Arithmetic stays in int and follows the int overflow rules, while lengths
 * come back as float. Going to Vector2 is implicit; coming back needs FloorToInt, CeilToInt or
 * RoundToInt, so the caller has to choose the rounding.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "engine/Math/Vector2.h"

namespace Engine {

// A 2-D vector of ints (grid cells, pixel sizes). Converts implicitly to Vector2.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // A float holds integers exactly up to 16,777,216 in magnitude; larger components may be
    // rounded.
    constexpr operator Vector2() const {  // NOLINT(google-explicit-constructor)
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // Component by index 0..1; throws std::out_of_range otherwise.
    int& operator[](int index);
    int operator[](int index) const;

    void Set(int newX, int newY) {
        x = newX;
        y = newY;
    }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    // The sum is formed in int and must not exceed 2,147,483,647. (30000, 30000) gives
    // 1,800,000,000 and fits.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    // Clamps each component into min..max.
    void Clamp(const Vector2Int& min, const Vector2Int& max);
    std::string ToString() const;

    // The difference is taken in int before the conversion to float, so nearby points far from the
    // origin keep their exact offset.
    static float Distance(const Vector2Int& a, const Vector2Int& b) { return (a - b).magnitude(); }
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) {
        return {a.x * b.x, a.y * b.y};
    }
    // Rounds towards negative infinity, unlike a cast: -0.5 becomes -1, not 0. That keeps grid
    // cells equally wide on both sides of zero.
    static Vector2Int FloorToInt(const Vector2& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
    }
    // Rounds towards positive infinity, so -1.5 becomes -1 and 1.2 becomes 2.
    static Vector2Int CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(const Vector2& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
    }

    // The compound forms reuse the binary operators, so a change to those carries over here.
    Vector2Int& operator+=(const Vector2Int& o) { return *this = *this + o; }
    Vector2Int& operator-=(const Vector2Int& o) { return *this = *this - o; }
    Vector2Int& operator*=(int d) { return *this = *this * d; }

    friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
        return {a.x - b.x, a.y - b.y};
    }
    friend constexpr Vector2Int operator-(const Vector2Int& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) {
        return {a.x * b.x, a.y * b.y};
    }
    // The factor is an int; convert to Vector2 first to scale by a fraction.
    friend constexpr Vector2Int operator*(const Vector2Int& a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(int d, const Vector2Int& a) { return {a.x * d, a.y * d}; }
    // Integer division, truncating towards zero.
    friend constexpr Vector2Int operator/(const Vector2Int& a, int d) { return {a.x / d, a.y / d}; }
    // Compares both components exactly, which the hash below relies on: equal vectors must hash
    // alike.
    friend constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) = default;
};

std::ostream& operator<<(std::ostream& out, const Vector2Int& v);

}  // namespace Engine

// Lets std::unordered_map and std::unordered_set take this type as a key without a custom hasher.
template <>
struct std::hash<Engine::Vector2Int> {
    std::size_t operator()(const Engine::Vector2Int& v) const noexcept {
        const std::size_t h = std::hash<int>{}(v.x);
        // Mixing in shifted copies of the x hash makes the order of components count. A plain XOR
        // of the two hashes would give (1, 2) and (2, 1) the same value.
        return h ^ (std::hash<int>{}(v.y) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    }
};
