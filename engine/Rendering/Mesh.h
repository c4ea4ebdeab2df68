#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Math/Bounds.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/PrimitiveType.h"

namespace Engine {

// Triangles over a vertex list, in the mesh's own space. Front faces wind clockwise seen
// from the front (the left-handed frame): the normal of triangle (a, b, c) is
// cross(b - a, c - a). Normals and uv are per vertex and either empty or one per vertex.
// bounds() is the box around the vertices (recomputed whenever they are set).
class Mesh final : public Object {
public:
    explicit Mesh(std::string name = "Mesh") : Object(std::move(name)) {}

    // Built-in shapes, all centred on the origin:
    //   Cube    1 x 1 x 1, 24 vertices (each face its own normals);
    //   Quad    1 x 1 in the xy plane, facing -z;
    //   Plane   10 x 10 in the xz plane, facing +y, 10 x 10 cells;
    //   Sphere  diameter 1, 12 segments around and 8 rings.
    // None gives null.
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    // One shared, process-wide instance per built-in shape. Treat it as read-only: it is what
    // every MeshFilter of that shape shows (MeshFilter::mesh() gives a private copy).
    static std::shared_ptr<Mesh> SharedPrimitive(PrimitiveType type);

    const std::vector<Vector3>& vertices() const noexcept { return _vertices; }
    // Throws ArgumentException when the current triangles index beyond the new vertices,
    // or normals or uv no longer match (set those first, or Clear()).
    void SetVertices(std::vector<Vector3> vertices);
    int vertexCount() const noexcept { return static_cast<int>(_vertices.size()); }

    const std::vector<int>& triangles() const noexcept { return _triangles; }
    // Throws ArgumentException unless the count is a multiple of 3 and every index names a vertex.
    void SetTriangles(std::vector<int> triangles);
    int triangleCount() const noexcept { return static_cast<int>(_triangles.size() / 3); }

    const std::vector<Vector3>& normals() const noexcept { return _normals; }
    // Throws ArgumentException unless empty or one per vertex.
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const noexcept { return _uv; }
    void SetUV(std::vector<Vector2> uv);

    // Per-vertex normals from the triangles (area-weighted face normals, normalised).
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const noexcept { return _bounds; }

    // Removes every vertex, triangle, normal and uv.
    void Clear();

    // Counts changes of the vertex data, so a GPU copy knows when to upload again.
    std::uint64_t version() const noexcept { return _version; }

    // A deep copy named "<name> Instance".
    std::shared_ptr<Mesh> Copy() const;

private:
    void RequirePerVertex(std::size_t count, const char* what) const;

    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    Bounds _bounds;
    std::uint64_t _version = 0;
};

}  // namespace Engine
