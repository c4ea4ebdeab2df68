/*
 * Converts time, computes integer powers and measures angles. The overloads of GetZAngle_0_360
 * with a start angle or vector subtract the start from the target's angle, then bring the
 * difference back into one turn with CorrectAngleTo_0_360, which is also the first step of
 * CorrectAngleTo_m180_p180.
 */
#include "foundation/Base/Runtime/Extensions/MathUtils.h"

#include <cmath>
#include <limits>

#include "engine/Motion/Random.h"

namespace KalvoraGames::Base {

std::int32_t MathUtils::SecondsToMillis(float seconds) {
    double millis = std::floor(static_cast<double>(seconds) * 1000.0);
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(millis)) {
        return 0;
    }
    // Limits are tested before the cast because converting an out-of-range double to an integer is
    // undefined.
    if (millis >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (millis <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(millis);
}

bool MathUtils::Chance(float chance) {
    return Engine::Random::value() >= chance;
}

std::int64_t MathUtils::PositivePow(std::int64_t value, int power) {
    if (value < 2 || power == 1) {
        return value;
    }
    if (power <= 0) {
        return 1;
    }
    // Squaring in unsigned arithmetic: the same wrapped product as multiplying power times.
    std::uint64_t base = static_cast<std::uint64_t>(value);
    std::uint64_t result = 1;
    // Each bit of power decides whether the current square is multiplied in. For 3 to the 5th:
    // result 3, base 9; bit 0 skipped, base 81; result 3 * 81 = 243.
    for (unsigned int e = static_cast<unsigned int>(power); e != 0; e >>= 1) {
        if ((e & 1u) != 0) {
            result *= base;
        }
        base *= base;
    }
    return static_cast<std::int64_t>(result);
}

float MathUtils::GetZAngle_0_360(const Engine::Vector3& dir, const Engine::Vector3& axisDir) {
    float angle = Engine::Vector3::Angle(dir, axisDir);
    return dir.x > 0.0f ? 360.0f - angle : angle;
}

float MathUtils::GetZAngle_0_360(const Engine::Vector3& fromVector3, const Engine::Vector3& toVector3,
                                 const Engine::Vector3& axisDir) {
    return CorrectAngleTo_0_360(GetZAngle_0_360(toVector3, axisDir) - GetZAngle_0_360(fromVector3, axisDir));
}

float MathUtils::GetZAngle_0_360(float from, const Engine::Vector3& toVector3,
                                 const Engine::Vector3& axisDir) {
    // From 350 to a target at 10 the difference is -340, which becomes 20.
    return CorrectAngleTo_0_360(GetZAngle_0_360(toVector3, axisDir) - from);
}

float MathUtils::AngleRotationsCount(float angle) {
    return std::floor(std::fabs(angle) / 360.0f);
}

float MathUtils::CorrectAngleTo_0_360(float angle) {
    // The exact remainder gives the same results as the whole-turn count for ordinary angles
    // and stays inside the range for huge ones, where the count loses precision.
    if (angle < 0.0f) {
        // fmod keeps the negative sign, so one turn is added: -90 gives 270.
        return std::fmod(angle, 360.0f) + 360.0f;
    }
    if (angle >= 360.0f) {
        return std::fmod(angle, 360.0f);
    }
    return angle;
}

float MathUtils::CorrectAngleTo_m180_p180(float angle) {
    float result = CorrectAngleTo_0_360(angle);
    if (result >= 180.0f) {
        result -= 360.0f;
    }
    // Must follow the subtraction above: exactly 180 becomes -180 there and is turned back into
    // 180 here, while 270 stays at -90.
    if (result <= -180.0f) {
        result += 360.0f;
    }
    return result;
}

}  // namespace KalvoraGames::Base
