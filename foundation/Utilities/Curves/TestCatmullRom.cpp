/*
 * Draws a looped Catmull-Rom curve by sliding a window of four neighbouring points around the
 * list, one curve piece for each starting point. The formula is passed to the shared curve drawing
 * as a callback. An empty list draws nothing.
 */
#include "foundation/Utilities/Curves/TestCatmullRom.h"

#include "engine/Rendering/Gizmos.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "foundation/Utilities/Curves/CatmullRom/CatmullRomUtility.h"
#include "foundation/Utilities/Curves/CurveGizmos.h"

namespace Utilities::Curves {

void TestCatmullRom::DrawGizmos() const {
    const auto count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto* a = points[i].Get();
        // The modulo closes the loop: with 5 points, i = 3 takes points 3, 4, 0 and 1. With fewer
        // than four points the window repeats some of them.
        auto* b = points[(i + 1) % count].Get();
        auto* c = points[(i + 2) % count].Get();
        auto* d = points[(i + 3) % count].Get();
        // One missing point drops just the windows that contain it, four of them in a list of four
        // or more, and the others are still drawn.
        if (a == nullptr || b == nullptr || c == nullptr || d == nullptr) {
            continue;
        }
        const auto pa = a->transform().position();
        const auto pb = b->transform().position();
        const auto pc = c->transform().position();
        const auto pd = d->transform().position();
        const auto saved = ::Engine::Gizmos::color();
        ::Engine::Gizmos::SetColor(CurveGizmos::kControlColor);
        ::Engine::Gizmos::DrawLine(pa, pb);
        ::Engine::Gizmos::DrawLine(pb, pc);
        ::Engine::Gizmos::DrawLine(pc, pd);
        ::Engine::Gizmos::SetColor(saved);
        CurveGizmos::DrawCurve([&](float t, ::Engine::Vector3& tangent) {
            return CatmullRom::CatmullRomUtility::GetPointV3(pa, pb, pc, pd, t, tangent);
        });
    }
}

void TestCatmullRom::Visit(::Engine::FieldVisitor& visitor) {
    visitor("points", points);
}

}  // namespace Utilities::Curves

ZELVANE_REGISTER_COMPONENT(Utilities::Curves::TestCatmullRom)
