/*
 * Interpolates between ranges and normalises angles in plain float arithmetic. LerpClamp settles
 * the ends and near-empty ranges itself and leaves only x strictly inside the range to Lerp.
 */
#include "foundation/Base/Runtime/Extensions/MathExtension.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/Math/Mathf.h"
#include "engine/Math/Vector2.h"
#include "engine/Motion/Random.h"

namespace KalvoraGames::Base {

float MathExtension::Lerp(float f0, float f1, float x0, float x1, float x) {
    float span = x1 - x0;
    // Also catches x0 == x1, which would otherwise divide by zero below.
    if (span >= 0.0f && span < 0.0001f) {
        return (f0 + f1) / 2.0f;
    }
    if (x1 < x0) {
        // A descending range is measured from x1, keeping the divisor positive: Lerp(0, 10, 4, 2,
        // 3) = 10 + 1 * -10 / 2 = 5.
        return f1 + (x - x1) * (f0 - f1) / (x0 - x1);
    }
    return f0 + (x - x0) * (f1 - f0) / span;
}

float MathExtension::LerpClamp(float f0, float f1, float x0, float x1, float x) {
    if (std::fabs(x1 - x0) < 0.0001f) {
        return (f0 + f1) / 2.0f;
    }
    if (x0 < x1) {
        if (x <= x0) {
            return f0;
        }
        if (x >= x1) {
            return f1;
        }
    } else {
        if (x >= x0) {
            return f0;
        }
        if (x <= x1) {
            return f1;
        }
    }
    return Lerp(f0, f1, x0, x1, x);
}

void MathExtension::Swap(float& a, float& b) {
    std::swap(a, b);
}

int MathExtension::Sqr(int value) {
    // Signed overflow is undefined, unsigned wraps: 65536 squared gives 0.
    auto u = static_cast<std::uint32_t>(value);
    return static_cast<int>(u * u);
}

float MathExtension::CorrectAngle_m180_p180(float angle) {
    if (!std::isfinite(angle)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    // The remainder is exact, so this equals adding or subtracting 360 step by step, without a
    // loop that would take forever on huge angles.
    float result = std::fmod(angle, 360.0f);
    // fmod keeps the sign and leaves less than one turn, so a single correction is enough: 190
    // becomes -170.
    if (result > 180.0f) {
        result -= 360.0f;
    } else if (result < -180.0f) {
        result += 360.0f;
    }
    return result;
}

float MathExtension::FlatAngleY(const Engine::Vector3& to) {
    Engine::Vector2 flat(to.x, to.z);
    if (flat.magnitude() < 0.00001f) {
        return 0.0f;
    }
    float angle = Engine::Vector2::Angle(flat.normalized(), Engine::Vector2(0.0f, 1.0f));
    // Angle is unsigned, so the sign of x picks the side: (-1, 0, 0) measures 90 and returns 270.
    return to.x < 0.0f ? 360.0f - angle : angle;
}

Engine::Quaternion MathExtension::RandomYAngle() {
    return Engine::Quaternion::Euler(0.0f, static_cast<float>(Engine::Random::Range(0, 360)), 0.0f);
}

}  // namespace KalvoraGames::Base
