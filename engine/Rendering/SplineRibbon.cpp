/*
 * Turns a spline into a strip mesh, built when ribbonMesh is first asked for and kept until
 * Rebuild drops it. Each sample adds a left and a right vertex, and each step after the first
 * joins the last two pairs with two triangles. The default 256 segments give 514 vertices and 512
 * triangles.
 */
#include "engine/Rendering/SplineRibbon.h"

#include <vector>

#include "engine/Motion/Spline.h"
#include "engine/Motion/SplineSample.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

void SplineRibbon::SetSegments(int segments) {
    // At least one segment, because ribbonMesh divides by this count.
    _segments = segments < 1 ? 1 : segments;
    Rebuild();
}

std::shared_ptr<Mesh> SplineRibbon::ribbonMesh() {
    if (_mesh || !isAttached()) {
        return _mesh;
    }
    const auto* spline = GetComponent<Spline>();
    // Nothing is cached here, so the ribbon appears once the spline has two points.
    if (spline == nullptr || spline->points().size() < 2) {
        return nullptr;
    }
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<int> triangles;
    SplineSample sample;
    // Runs to _segments inclusive, so both ends, 0 and 1, are sampled.
    for (int i = 0; i <= _segments; ++i) {
        spline->Evaluate(static_cast<double>(i) / _segments, sample);
        const Vector3 centre = sample.position - sample.up * _depth;
        // Half the width to each side: size 2 with widthScale 1.5 gives 1.5 left and 1.5 right.
        const Vector3 half = sample.right * (sample.size * _widthScale * 0.5f);
        vertices.push_back(centre - half);
        vertices.push_back(centre + half);
        normals.push_back(sample.up);
        normals.push_back(sample.up);
        if (i > 0) {
            // Even indices are left, odd ones right. For i = 1, left is 0 and the triangles are
            // 0,2,1 and 1,2,3.
            const int left = 2 * (i - 1);
            // Clockwise seen from above: the ribbon faces up.
            triangles.insert(triangles.end(), {left, left + 2, left + 1, left + 1, left + 2, left + 3});
        }
    }
    _mesh = std::make_shared<Mesh>("Ribbon of " + name());
    _mesh->SetVertices(std::move(vertices));
    _mesh->SetNormals(std::move(normals));
    _mesh->SetTriangles(std::move(triangles));
    return _mesh;
}

Bounds SplineRibbon::bounds() const {
    // Being const, this does not build the mesh; until ribbonMesh has, the bounds are a single
    // point.
    return _mesh ? _mesh->bounds() : Bounds(isAttached() ? transform().position() : Vector3::zero(), Vector3::zero());
}

void SplineRibbon::Visit(FieldVisitor& visitor) {
    VisitRendererFields(visitor);
    visitor("segments", _segments);
    visitor("widthScale", _widthScale);
    visitor("depth", _depth);
    // Passes the visited value through the setter, which clamps it and drops a mesh built from the
    // old fields.
    SetSegments(_segments);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::SplineRibbon)
