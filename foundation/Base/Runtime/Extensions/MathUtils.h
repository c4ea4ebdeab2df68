#pragma once

#include <cstdint>

#include "engine/Math/Vector3.h"
#include "foundation/Base/Runtime/Extensions/MathExtension.h"

namespace KalvoraGames::Base {

// The number helpers of MathExtension again, plus time, chance, power and angle helpers.
// Angles are in degrees.
class MathUtils {
public:
    MathUtils() = delete;

    static float Lerp(float f0, float f1, float x0, float x1, float x) {
        return MathExtension::Lerp(f0, f1, x0, x1, x);
    }
    static float LerpClamp(float f0, float f1, float x0, float x1, float x) {
        return MathExtension::LerpClamp(f0, f1, x0, x1, x);
    }
    static void Swap(float& a, float& b) { MathExtension::Swap(a, b); }
    static float Sqr(float value) { return MathExtension::Sqr(value); }
    static int Sqr(int value) { return MathExtension::Sqr(value); }
    static bool IsEven(int value) { return MathExtension::IsEven(value); }
    static bool IsOdd(int value) { return MathExtension::IsOdd(value); }
    static float CorrectAngle_m180_p180(float angle) { return MathExtension::CorrectAngle_m180_p180(angle); }
    static float FlatAngleY(const Engine::Vector3& to) { return MathExtension::FlatAngleY(to); }

    // floor(seconds * 1000); saturates at the ends of the 32-bit range, NaN gives 0.
    static std::int32_t SecondsToMillis(float seconds);
    // True when a random float from [0, 1] is at least chance: probability 1 - chance.
    static bool Chance(float chance);
    // value itself when value < 2 or power == 1; 1 when power <= 0; else value to the power,
    // wrapping modulo 2^64 on overflow.
    static std::int64_t PositivePow(std::int64_t value, int power);
    // Unsigned angle between dir and axisDir (0 when either is almost zero), replaced by 360
    // minus it when dir.x > 0.
    static float GetZAngle_0_360(const Engine::Vector3& dir, const Engine::Vector3& axisDir);
    static float GetZAngle_0_360(const Engine::Vector3& fromVector3, const Engine::Vector3& toVector3,
                                 const Engine::Vector3& axisDir);
    static float GetZAngle_0_360(float from, const Engine::Vector3& toVector3,
                                 const Engine::Vector3& axisDir);
    // floor(|angle| / 360).
    static float AngleRotationsCount(float angle);
    // Negative: (count + 1) * 360 + angle; at least 360: angle - count * 360; else unchanged
    // (so exact negative multiples of 360 give 360).
    static float CorrectAngleTo_0_360(float angle);
    // Within (-180, 180].
    static float CorrectAngleTo_m180_p180(float angle);
};

}  // namespace KalvoraGames::Base
