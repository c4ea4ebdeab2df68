#pragma once

#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

namespace Utilities::Curves {

// Draws a closed Catmull-Rom curve through placed points when the editor draws gizmos:
// for each point, the control lines to the next three (yellow, half opaque), the segment
// between the next two as 100 light-green lines, and 10 white tangents along it.
class TestCatmullRom final : public ::Engine::Component {
public:
    std::vector<::Engine::Ref<::Engine::SceneObject>> points;

    // The editor's gizmo pass.
    void DrawGizmos() const;

    void Visit(::Engine::FieldVisitor& visitor) override;
};

}  // namespace Utilities::Curves
