/*
 * Turns the placed objects into positions and draws a three-point and a four-point Bezier curve
 * from them. For each complete set the control lines come first, then the shared curve drawing,
 * which calls back into the Bezier formula for every sample. The two sets are independent, so one
 * can be drawn while the other is incomplete.
 */
#include "foundation/Utilities/Curves/TestBezier.h"

#include "engine/Rendering/Gizmos.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "foundation/Utilities/Curves/Bezier/BezierUtility.h"
#include "foundation/Utilities/Curves/CurveGizmos.h"

namespace Utilities::Curves {

namespace {
// The list must hold at least one point, because it + 1 is formed before the first test. One point
// draws nothing, and n points give n - 1 lines.
void ControlLines(std::initializer_list<::Engine::Vector3> points) {
    const auto saved = ::Engine::Gizmos::color();
    ::Engine::Gizmos::SetColor(CurveGizmos::kControlColor);
    for (auto it = points.begin(); it + 1 != points.end(); ++it) {
        ::Engine::Gizmos::DrawLine(*it, *(it + 1));
    }
    ::Engine::Gizmos::SetColor(saved);
}
}  // namespace

void TestBezier::DrawGizmos() const {
    using Bezier::BezierUtility;
    if (a1 && b1 && c1) {
        const auto a = a1->transform().position();
        const auto b = b1->transform().position();
        const auto c = c1->transform().position();
        ControlLines({a, b, c});
        // Capturing the positions by reference works because DrawCurve calls the function only
        // before it returns.
        CurveGizmos::DrawCurve([&](float t, ::Engine::Vector3& tangent) {
            return BezierUtility::GetPointV3(a, b, c, t, tangent);
        });
    }
    if (a2 && b2 && c2 && d2) {
        const auto a = a2->transform().position();
        const auto b = b2->transform().position();
        const auto c = c2->transform().position();
        const auto d = d2->transform().position();
        ControlLines({a, b, c, d});
        CurveGizmos::DrawCurve([&](float t, ::Engine::Vector3& tangent) {
            return BezierUtility::GetPointV3(a, b, c, d, t, tangent);
        });
    }
}

void TestBezier::Visit(::Engine::FieldVisitor& visitor) {
    visitor("a1", a1);
    visitor("b1", b1);
    visitor("c1", c1);
    visitor("a2", a2);
    visitor("b2", b2);
    visitor("c2", c2);
    visitor("d2", d2);
}

}  // namespace Utilities::Curves

ZELVANE_REGISTER_COMPONENT(Utilities::Curves::TestBezier)
