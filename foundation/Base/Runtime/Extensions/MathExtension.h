#pragma once

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "foundation/Base/Runtime/Extensions/CompareTo.h"

namespace KalvoraGames::Base {

// Number and angle helpers. Angles are in degrees.
class MathExtension {
public:
    MathExtension() = delete;

    // value when min <= value <= max by the type's ordering (CompareTo); min when value is
    // below min (so min wins when min > max, and a NaN float yields min); else max.
    template <typename T>
    static T Clamp(const T& value, const T& min, const T& max) {
        if (CompareTo(value, min) < 0) {
            return min;
        }
        if (CompareTo(value, max) <= 0) {
            return value;
        }
        return max;
    }

    // Maps x linearly from [x0, x1] onto [f0, f1] (not clamped); the middle of f0 and f1 when
    // 0 <= x1 - x0 < 0.0001.
    static float Lerp(float f0, float f1, float x0, float x1, float x);
    // As Lerp, but x at or beyond an end gives that end's value; |x1 - x0| < 0.0001 gives the
    // middle.
    static float LerpClamp(float f0, float f1, float x0, float x1, float x);
    static void Swap(float& a, float& b);
    static float Sqr(float value) { return value * value; }
    // Wraps modulo 2^32 on overflow.
    static int Sqr(int value);
    static bool IsEven(int value) { return (value & 1) == 0; }
    static bool IsOdd(int value) { return (value & 1) != 0; }
    // The angle plus or minus whole turns, within [-180, 180] (540 gives 180, -540 gives
    // -180). Not finite: NaN.
    static float CorrectAngle_m180_p180(float angle);
    // Angle of the vector's (x, z) part from +z in [0, 360), clockwise seen from above; 0 when
    // that part is shorter than 0.00001.
    static float FlatAngleY(const Engine::Vector3& to);
    // A rotation about the vertical axis by a whole number of degrees in 0..359, drawn from
    // Engine::Random.
    static Engine::Quaternion RandomYAngle();
};

}  // namespace KalvoraGames::Base
