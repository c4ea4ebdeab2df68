#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Math/Vector4.h"

namespace Utilities::Curves::Bezier {

// Quadratic (three control points) and cubic (four control points) Bezier curves at a
// parameter t, which is not clamped. A tangent is the exact derivative of the point with
// respect to t, not normalised: its length is the speed along the curve per unit of t.
class BezierUtility {
private:
    // The GetPoint overloads of one point type, as one callable: quadratic or cubic by the
    // number of control points, with or without the tangent written to the last argument.
    // The parameters are not templated, so braced points convert as with plain functions.
    template <class TPoint>
    struct GetPointOf {
        TPoint operator()(const TPoint& a, const TPoint& b, const TPoint& c, float t) const {
            return Quadratic(a, b, c, t);
        }
        TPoint operator()(const TPoint& a, const TPoint& b, const TPoint& c, float t, TPoint& tangent) const {
            tangent = QuadraticTangent(a, b, c, t);
            return Quadratic(a, b, c, t);
        }
        TPoint operator()(const TPoint& a, const TPoint& b, const TPoint& c, const TPoint& d, float t) const {
            return Cubic(a, b, c, d, t);
        }
        TPoint operator()(const TPoint& a, const TPoint& b, const TPoint& c, const TPoint& d, float t,
                          TPoint& tangent) const {
            tangent = CubicTangent(a, b, c, d, t);
            return Cubic(a, b, c, d, t);
        }
    };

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

    // GetPointV2(a, b, c, t[, tangent]) and GetPointV2(a, b, c, d, t[, tangent]); likewise
    // for three and four components.
    static constexpr GetPointOf<::Engine::Vector2> GetPointV2{};
    static constexpr GetPointOf<::Engine::Vector3> GetPointV3{};
    static constexpr GetPointOf<::Engine::Vector4> GetPointV4{};
};

}  // namespace Utilities::Curves::Bezier
