/*
 * Samples a curve through a callback and draws it as line segments and tangent strokes, so that a
 * caller supplies only its own curve formula.
 */
#include "foundation/Utilities/Curves/CurveGizmos.h"

#include "engine/Rendering/Gizmos.h"

namespace Utilities::Curves {

void CurveGizmos::DrawCurve(const std::function<::Engine::Vector3(float, ::Engine::Vector3&)>& evaluate) {
    const ::Engine::Color saved = ::Engine::Gizmos::color();
    ::Engine::Vector3 tangent;
    ::Engine::Gizmos::SetColor(kCurveColor);
    for (int k = 0; k < 100; ++k) {
        // Both ends are evaluated in each step, so the last one (k = 99) ends exactly at t = 1.
        // The tangent written here is ignored.
        const auto from = evaluate(static_cast<float>(k) / 100.0f, tangent);
        const auto to = evaluate(static_cast<float>(k + 1) / 100.0f, tangent);
        ::Engine::Gizmos::DrawLine(from, to);
    }
    ::Engine::Gizmos::SetColor(kTangentColor);
    for (int k = 0; k < 10; ++k) {
        const auto point = evaluate(static_cast<float>(k) / 10.0f, tangent);
        ::Engine::Gizmos::DrawLine(point, point + tangent * 0.25f);
    }
    ::Engine::Gizmos::SetColor(saved);
}

}  // namespace Utilities::Curves
