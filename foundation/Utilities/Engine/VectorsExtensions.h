/*
 * Offers small vector operations as static functions, with overloads chosen by the vector type.
 * Reordering and replacing components, rotation and the averages of float vectors are defined
 * inline here, while the remaining operations are only declared. No function changes its argument
 * or keeps state, so callers must use the returned value and may call in any order.
 */
#pragma once

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector2Int.h"
#include "engine/Math/Vector3.h"
#include "engine/Math/Vector3Int.h"
#include "engine/Math/Vector4.h"

namespace Utilities::Engine {

// Swizzles, component setters, reductions, rounding and absolute values of vectors. Each
// returns a new value. Conversions to integers saturate at the ends of the int range (NaN
// gives 0).
class VectorsExtensions {
public:
    // Deleted because the class is only a scope for static functions.
    VectorsExtensions() = delete;

    // The letters after the underscore name the source components in the order of the result: {1,
    // 2, 3} gives {1, 3} here.
    static ::Engine::Vector2 ToV2_xz(const ::Engine::Vector3& v) { return {v.x, v.z}; }
    static ::Engine::Vector2 ToV2_xy(const ::Engine::Vector3& v) { return {v.x, v.y}; }
    // Puts z first, so {1, 2, 3} gives {3, 2}; the order matters as much as the choice of
    // components.
    static ::Engine::Vector2 ToV2_zy(const ::Engine::Vector3& v) { return {v.z, v.y}; }
    static ::Engine::Vector2 ToV2_yx(const ::Engine::Vector3& v) { return {v.y, v.x}; }

    // A 0 in the suffix marks a component that is replaced by zero: {1, 2, 3} gives {0, 2, 3}.
    static ::Engine::Vector3 ToV3_0yz(const ::Engine::Vector3& v) { return {0.0f, v.y, v.z}; }
    static ::Engine::Vector3 ToV3_x0z(const ::Engine::Vector3& v) { return {v.x, 0.0f, v.z}; }
    static ::Engine::Vector3 ToV3_xy0(const ::Engine::Vector3& v) { return {v.x, v.y, 0.0f}; }
    // Moves z into second place instead of blanking a component where it stands: {1, 2, 3} gives
    // {1, 3, 0}.
    static ::Engine::Vector3 ToV3_xz0(const ::Engine::Vector3& v) { return {v.x, v.z, 0.0f}; }
    // From here on the source has two components, and the suffix tells where each of them lands.
    static ::Engine::Vector3 ToV3_xy0(const ::Engine::Vector2& v) { return {v.x, v.y, 0.0f}; }
    // Lifts {1, 2} to {1, 0, 2}; ToV2_xz turns that back into {1, 2}.
    static ::Engine::Vector3 ToV3_x0y(const ::Engine::Vector2& v) { return {v.x, 0.0f, v.y}; }
    // Here x lands last, so {1, 2} gives {0, 2, 1}; ToV2_zy is the way back.
    static ::Engine::Vector3 ToV3_0yx(const ::Engine::Vector2& v) { return {0.0f, v.y, v.x}; }
    // Swaps the two components, so {1, 2} gives {2, 1, 0}; ToV2_yx swaps them back.
    static ::Engine::Vector3 ToV3_yx0(const ::Engine::Vector2& v) { return {v.y, v.x, 0.0f}; }

    // The quaternion is the left operand. To apply rotation a and then b, nest the calls with a
    // innermost, as in Rotate(Rotate(v, a), b).
    static ::Engine::Vector3 Rotate(const ::Engine::Vector3& v, const ::Engine::Quaternion& rotation) {
        return rotation * v;
    }

    // Nothing is set in v itself: the result is a copy with one component replaced, so {1, 2} with
    // x = 5 gives {5, 2} and a call whose result is dropped has no effect.
    static ::Engine::Vector2 SetX(const ::Engine::Vector2& v, float x) { return {x, v.y}; }
    static ::Engine::Vector2 SetY(const ::Engine::Vector2& v, float y) { return {v.x, y}; }
    static ::Engine::Vector2Int SetX(const ::Engine::Vector2Int& v, int x) { return {x, v.y}; }
    static ::Engine::Vector2Int SetY(const ::Engine::Vector2Int& v, int y) { return {v.x, y}; }
    static ::Engine::Vector3 SetX(const ::Engine::Vector3& v, float x) { return {x, v.y, v.z}; }
    static ::Engine::Vector3 SetY(const ::Engine::Vector3& v, float y) { return {v.x, y, v.z}; }
    static ::Engine::Vector3 SetZ(const ::Engine::Vector3& v, float z) { return {v.x, v.y, z}; }
    static ::Engine::Vector3Int SetX(const ::Engine::Vector3Int& v, int x) { return {x, v.y, v.z}; }
    static ::Engine::Vector3Int SetY(const ::Engine::Vector3Int& v, int y) { return {v.x, y, v.z}; }
    static ::Engine::Vector3Int SetZ(const ::Engine::Vector3Int& v, int z) { return {v.x, v.y, z}; }
    static ::Engine::Vector4 SetX(const ::Engine::Vector4& v, float x) { return {x, v.y, v.z, v.w}; }
    static ::Engine::Vector4 SetY(const ::Engine::Vector4& v, float y) { return {v.x, y, v.z, v.w}; }
    static ::Engine::Vector4 SetZ(const ::Engine::Vector4& v, float z) { return {v.x, v.y, z, v.w}; }
    static ::Engine::Vector4 SetW(const ::Engine::Vector4& v, float w) { return {v.x, v.y, v.z, w}; }

    static float Min(const ::Engine::Vector2& v);
    static float Min(const ::Engine::Vector3& v);
    static float Min(const ::Engine::Vector4& v);
    // Returns float even for integer components, unlike the integer Max overloads, so it does not
    // suit code that needs an exact large int.
    static float Min(const ::Engine::Vector2Int& v);
    static float Min(const ::Engine::Vector3Int& v);
    static float Max(const ::Engine::Vector2& v);
    static float Max(const ::Engine::Vector3& v);
    static float Max(const ::Engine::Vector4& v);
    // Stays in int, so the largest component comes back exactly.
    static int Max(const ::Engine::Vector2Int& v);
    static int Max(const ::Engine::Vector3Int& v);

    // Integer vectors sum their components with 32-bit wrap-around before converting.
    static float Average(const ::Engine::Vector2& v) { return (v.x + v.y) * 0.5f; }
    // Divides by 3 because a third has no exact float, whereas the factors 0.5 and 0.25 used for
    // two and four components do.
    static float Average(const ::Engine::Vector3& v) { return (v.x + v.y + v.z) / 3.0f; }
    static float Average(const ::Engine::Vector4& v) { return (v.x + v.y + v.z + v.w) * 0.25f; }
    // The sum is converted before it is halved, so {1, 2} gives 1.5 and no integer division cuts
    // the fraction.
    static float Average(const ::Engine::Vector2Int& v);
    static float Average(const ::Engine::Vector3Int& v);

    // Round goes to the nearest integer, an exact half to the even neighbour.
    static ::Engine::Vector2 Floor(const ::Engine::Vector2& v);
    static ::Engine::Vector2 Round(const ::Engine::Vector2& v);
    static ::Engine::Vector2 Ceil(const ::Engine::Vector2& v);
    static ::Engine::Vector3 Floor(const ::Engine::Vector3& v);
    static ::Engine::Vector3 Round(const ::Engine::Vector3& v);
    static ::Engine::Vector3 Ceil(const ::Engine::Vector3& v);
    // Rounds like the float version and then converts: {-1.2f, 1.8f} gives {-2, 1}, where a plain
    // cast would give {-1, 1}.
    static ::Engine::Vector2Int FloorToInt(const ::Engine::Vector2& v);
    // An exact half follows the even rule here too: {2.5f, 3.5f} gives {2, 4}.
    static ::Engine::Vector2Int RoundToInt(const ::Engine::Vector2& v);
    // Rounds upwards for negative components as well: {-1.2f, 1.8f} gives {-1, 2}.
    static ::Engine::Vector2Int CeilToInt(const ::Engine::Vector2& v);
    static ::Engine::Vector3Int FloorToInt(const ::Engine::Vector3& v);
    static ::Engine::Vector3Int RoundToInt(const ::Engine::Vector3& v);
    static ::Engine::Vector3Int CeilToInt(const ::Engine::Vector3& v);

    // The absolute value of the int minimum wraps to itself.
    static ::Engine::Vector2 Abs(const ::Engine::Vector2& v);
    static ::Engine::Vector3 Abs(const ::Engine::Vector3& v);
    static ::Engine::Vector4 Abs(const ::Engine::Vector4& v);
    // {-3, 4} gives {3, 4}, but a component of -2147483648 stays negative, so rule it out before
    // relying on the sign.
    static ::Engine::Vector2Int Abs(const ::Engine::Vector2Int& v);
    static ::Engine::Vector3Int Abs(const ::Engine::Vector3Int& v);
};

}  // namespace Utilities::Engine
