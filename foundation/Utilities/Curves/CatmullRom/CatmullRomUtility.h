#pragma once

#include "engine/Math/Vector3.h"

namespace Utilities::Curves::CatmullRom {

// Uniform Catmull-Rom curve through b (t = 0) and c (t = 1), shaped by a and d.
class CatmullRomUtility {
public:
    CatmullRomUtility() = delete;

    static ::Engine::Vector3 GetPointV3(const ::Engine::Vector3& a, const ::Engine::Vector3& b,
                                        const ::Engine::Vector3& c, const ::Engine::Vector3& d, float t) {
        const float t2 = t * t;
        const float t3 = t2 * t;
        return 0.5f * (a * (2.0f * t2 - t3 - t) + b * (3.0f * t3 - 5.0f * t2 + 2.0f) +
                       c * (4.0f * t2 - 3.0f * t3 + t) + d * (t3 - t2));
    }

    // The point, and in tangent its exact derivative with respect to t: the cubic Hermite
    // derivative with end tangents (c - a) / 2 and (d - b) / 2.
    static ::Engine::Vector3 GetPointV3(const ::Engine::Vector3& a, const ::Engine::Vector3& b,
                                        const ::Engine::Vector3& c, const ::Engine::Vector3& d, float t,
                                        ::Engine::Vector3& tangent) {
        const float t2 = t * t;
        const ::Engine::Vector3 m0 = (c - a) * 0.5f;
        const ::Engine::Vector3 m1 = (d - b) * 0.5f;
        tangent = b * (6.0f * t2 - 6.0f * t) + m0 * (3.0f * t2 - 4.0f * t + 1.0f) +
                  c * (6.0f * t - 6.0f * t2) + m1 * (3.0f * t2 - 2.0f * t);
        return GetPointV3(a, b, c, d, t);
    }
};

}  // namespace Utilities::Curves::CatmullRom
