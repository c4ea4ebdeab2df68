#pragma once

#include <functional>

#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"

namespace Utilities::Curves {

// The drawing shared by the sample curve components.
class CurveGizmos {
public:
    CurveGizmos() = delete;

    static constexpr ::Engine::Color kControlColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 0.5f};
    static constexpr ::Engine::Color kCurveColor{0.5f, 1.0f, 0.5f, 1.0f};
    static constexpr ::Engine::Color kTangentColor{1.0f, 1.0f, 1.0f, 1.0f};

    // 100 segments of the curve, then 10 tangents at t = k / 10 (each 0.25 of the tangent
    // long); evaluate gives the point and writes the tangent. Restores the drawing colour.
    static void DrawCurve(
        const std::function<::Engine::Vector3(float t, ::Engine::Vector3& tangent)>& evaluate);
};

}  // namespace Utilities::Curves
