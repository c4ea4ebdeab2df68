#pragma once

#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

namespace Utilities::Curves {

// Draws a sample quadratic curve (a1, b1, c1) and cubic curve (a2, b2, c2, d2) through placed
// points when the editor draws gizmos: control lines in yellow, the curve as 100 green lines
// and 10 white tangents. A curve with a missing point is not drawn.
class TestBezier final : public ::Engine::Component {
public:
    ::Engine::Ref<::Engine::SceneObject> a1, b1, c1;
    ::Engine::Ref<::Engine::SceneObject> a2, b2, c2, d2;

    void DrawGizmos() const;

    void Visit(::Engine::FieldVisitor& visitor) override;
};

}  // namespace Utilities::Curves
