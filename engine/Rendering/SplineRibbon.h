#pragma once

#include <memory>

#include "engine/Rendering/Renderer.h"

namespace Engine {

class Mesh;

// Draws the Spline on its object as a flat ribbon in the renderer's colour: `segments`
// arc-length-uniform steps, each sample as wide as the spline's size there times
// widthScale, lowered by `depth` along the sample's up (a race track under the planes). The
// ribbon faces up. Its mesh is built in world space on first use; Rebuild() after the
// spline changes.
class SplineRibbon final : public Renderer {
public:
    int segments() const noexcept { return _segments; }
    void SetSegments(int segments);
    float widthScale() const noexcept { return _widthScale; }
    void SetWidthScale(float scale) { _widthScale = scale; }
    float depth() const noexcept { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    // The ribbon's mesh; null without a spline on the object.
    std::shared_ptr<Mesh> ribbonMesh();
    void Rebuild() { _mesh.reset(); }

    Bounds bounds() const override;
    void Visit(FieldVisitor& visitor) override;

private:
    int _segments = 256;
    float _widthScale = 1.0f;
    float _depth = 0.0f;
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace Engine
