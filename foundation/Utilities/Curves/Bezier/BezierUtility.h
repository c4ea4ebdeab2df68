#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Math/Vector4.h"

namespace Utilities::Curves::Bezier {

// Quadratic (three control points) and cubic (four control points) Bezier curves at a
// parameter t, which is not clamped. A tangent is the exact derivative of the point with
// respect to t, not normalised: its length is the speed along the curve per unit of t.
class BezierUtility {
public:
    BezierUtility() = delete;

    template <class TPoint>
    static TPoint Quadratic(const TPoint& a, const TPoint& b, const TPoint& c, float t) {
        const float s = 1.0f - t;
        return a * (s * s) + b * (2.0f * s * t) + c * (t * t);
    }
    template <class TPoint>
    static TPoint QuadraticTangent(const TPoint& a, const TPoint& b, const TPoint& c, float t) {
        const float s = 1.0f - t;
        return a * (-2.0f * s) + b * (2.0f * (1.0f - 2.0f * t)) + c * (2.0f * t);
    }
    template <class TPoint>
    static TPoint Cubic(const TPoint& a, const TPoint& b, const TPoint& c, const TPoint& d, float t) {
        const float s = 1.0f - t;
        return a * (s * s * s) + b * (3.0f * s * s * t) + c * (3.0f * s * t * t) + d * (t * t * t);
    }
    template <class TPoint>
    static TPoint CubicTangent(const TPoint& a, const TPoint& b, const TPoint& c, const TPoint& d, float t) {
        const float s = 1.0f - t;
        return a * (-3.0f * s * s) + b * (9.0f * s * s - 6.0f * s) + c * (6.0f * t - 9.0f * t * t) +
               d * (3.0f * t * t);
    }

    static Engine::Vector2 GetPointV2(const Engine::Vector2& a, const Engine::Vector2& b,
                                      const Engine::Vector2& c, float t) {
        return Quadratic(a, b, c, t);
    }
    static Engine::Vector2 GetPointV2(const Engine::Vector2& a, const Engine::Vector2& b,
                                      const Engine::Vector2& c, float t, Engine::Vector2& tangent) {
        tangent = QuadraticTangent(a, b, c, t);
        return Quadratic(a, b, c, t);
    }
    static Engine::Vector2 GetPointV2(const Engine::Vector2& a, const Engine::Vector2& b,
                                      const Engine::Vector2& c, const Engine::Vector2& d, float t) {
        return Cubic(a, b, c, d, t);
    }
    static Engine::Vector2 GetPointV2(const Engine::Vector2& a, const Engine::Vector2& b,
                                      const Engine::Vector2& c, const Engine::Vector2& d, float t,
                                      Engine::Vector2& tangent) {
        tangent = CubicTangent(a, b, c, d, t);
        return Cubic(a, b, c, d, t);
    }

    static Engine::Vector3 GetPointV3(const Engine::Vector3& a, const Engine::Vector3& b,
                                      const Engine::Vector3& c, float t) {
        return Quadratic(a, b, c, t);
    }
    static Engine::Vector3 GetPointV3(const Engine::Vector3& a, const Engine::Vector3& b,
                                      const Engine::Vector3& c, float t, Engine::Vector3& tangent) {
        tangent = QuadraticTangent(a, b, c, t);
        return Quadratic(a, b, c, t);
    }
    static Engine::Vector3 GetPointV3(const Engine::Vector3& a, const Engine::Vector3& b,
                                      const Engine::Vector3& c, const Engine::Vector3& d, float t) {
        return Cubic(a, b, c, d, t);
    }
    static Engine::Vector3 GetPointV3(const Engine::Vector3& a, const Engine::Vector3& b,
                                      const Engine::Vector3& c, const Engine::Vector3& d, float t,
                                      Engine::Vector3& tangent) {
        tangent = CubicTangent(a, b, c, d, t);
        return Cubic(a, b, c, d, t);
    }

    static Engine::Vector4 GetPointV4(const Engine::Vector4& a, const Engine::Vector4& b,
                                      const Engine::Vector4& c, float t) {
        return Quadratic(a, b, c, t);
    }
    static Engine::Vector4 GetPointV4(const Engine::Vector4& a, const Engine::Vector4& b,
                                      const Engine::Vector4& c, float t, Engine::Vector4& tangent) {
        tangent = QuadraticTangent(a, b, c, t);
        return Quadratic(a, b, c, t);
    }
    static Engine::Vector4 GetPointV4(const Engine::Vector4& a, const Engine::Vector4& b,
                                      const Engine::Vector4& c, const Engine::Vector4& d, float t) {
        return Cubic(a, b, c, d, t);
    }
    static Engine::Vector4 GetPointV4(const Engine::Vector4& a, const Engine::Vector4& b,
                                      const Engine::Vector4& c, const Engine::Vector4& d, float t,
                                      Engine::Vector4& tangent) {
        tangent = CubicTangent(a, b, c, d, t);
        return Cubic(a, b, c, d, t);
    }
};

}  // namespace Utilities::Curves::Bezier
