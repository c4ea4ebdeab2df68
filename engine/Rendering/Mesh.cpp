/*
 * Holds mesh data behind checked setters and builds the primitive shapes. The setters keep two
 * rules: triangle indices stay within the vertices, and normals and uv are either empty or one per
 * vertex. Vertices therefore have to be set before the other arrays, and Clear is the simple way
 * to start over with a different count. The primitives are gathered in a Builder and passed
 * through the same setters, so they obey the same rules.
 */
#include "engine/Rendering/Mesh.h"

#include <array>
#include <cmath>

#include "engine/Core/Exception.h"
#include "engine/Math/Mathf.h"

namespace Engine {
namespace {

// Ten cells over ten units make each cell one unit wide, with 11 x 11 = 121 vertices and 200
// triangles.
constexpr int kPlaneCells = 10;
constexpr float kPlaneSize = 10.0f;
constexpr int kSphereSegments = 12;
constexpr int kSphereRings = 8;
constexpr float kSphereRadius = 0.5f;

struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // Appending to all three arrays together keeps them the same length, as Mesh requires; the
    // result is the new vertex's index for use in Triangle.
    int Add(const Vector3& position, const Vector3& normal, const Vector2& texcoord) {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(texcoord);
        return static_cast<int>(vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }

    // A square of side 1 centred on `center`, facing `normal`; `u` is a unit axis in its
    // plane. With v = cross(u, normal), triangles (a, a+v, a+u) face along the normal.
    void Face(const Vector3& center, const Vector3& normal, const Vector3& u) {
        // For the normal (0, 0, -1) and u (1, 0, 0), v is (0, 1, 0): a is bottom left, b top left,
        // c bottom right and d top right, and texture coordinates grow along u and v.
        const Vector3 v = Vector3::Cross(u, normal);
        const int a = Add(center - u * 0.5f - v * 0.5f, normal, {0.0f, 0.0f});
        const int b = Add(center - u * 0.5f + v * 0.5f, normal, {0.0f, 1.0f});
        const int c = Add(center + u * 0.5f - v * 0.5f, normal, {1.0f, 0.0f});
        const int d = Add(center + u * 0.5f + v * 0.5f, normal, {1.0f, 1.0f});
        Triangle(a, b, c);
        Triangle(b, d, c);
    }

    // Vertices go first because the other setters check against them. The arrays are moved out, so
    // a builder serves for one mesh.
    std::shared_ptr<Mesh> Build(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

std::shared_ptr<Mesh> MakeCube() {
    Builder builder;
    // Each pair is a face's normal and its u axis, which must be perpendicular. Faces share no
    // vertices, since a corner needs a different normal on each of its three faces: 24 vertices in
    // all.
    const std::array<std::pair<Vector3, Vector3>, 6> faces{{
        {Vector3::back(), Vector3::right()},
        {Vector3::forward(), Vector3::left()},
        {Vector3::right(), Vector3::forward()},
        {Vector3::left(), Vector3::back()},
        {Vector3::up(), Vector3::right()},
        {Vector3::down(), Vector3::right()},
    }};
    for (const auto& [normal, u] : faces) {
        builder.Face(normal * 0.5f, normal, u);
    }
    return builder.Build("Cube");
}

std::shared_ptr<Mesh> MakeQuad() {
    Builder builder;
    // The quad faces -z, with u to the right and v up.
    builder.Face(Vector3::zero(), Vector3::back(), Vector3::right());
    return builder.Build("Quad");
}

std::shared_ptr<Mesh> MakePlane() {
    Builder builder;
    const float cell = kPlaneSize / static_cast<float>(kPlaneCells);
    const float half = kPlaneSize * 0.5f;
    for (int iz = 0; iz <= kPlaneCells; ++iz) {
        for (int ix = 0; ix <= kPlaneCells; ++ix) {
            const Vector3 position(-half + cell * static_cast<float>(ix), 0.0f,
                                   -half + cell * static_cast<float>(iz));
            builder.Add(position, Vector3::up(),
                        {static_cast<float>(ix) / kPlaneCells, static_cast<float>(iz) / kPlaneCells});
        }
    }
    // Each row has one vertex more than it has cells. The last cell, ix = iz = 9, has a = 108, b =
    // 119, c = 109 and d = 120, which is the last vertex.
    const int row = kPlaneCells + 1;
    for (int iz = 0; iz < kPlaneCells; ++iz) {
        for (int ix = 0; ix < kPlaneCells; ++ix) {
            const int a = iz * row + ix;  // +x is u, +z is v = cross(x, up)
            const int b = a + row;
            const int c = a + 1;
            const int d = b + 1;
            builder.Triangle(a, b, c);
            builder.Triangle(b, d, c);
        }
    }
    return builder.Build("Plane");
}

std::shared_ptr<Mesh> MakeSphere() {
    Builder builder;
    // Ring i runs from the top pole (0) to the bottom pole (kSphereRings); segment j goes
    // around, the seam duplicated so that uv wraps.
    for (int i = 0; i <= kSphereRings; ++i) {
        // Theta goes from 0 at the top, where the normal is (0, 1, 0), through a quarter turn at
        // ring 4, the equator, to PI at the bottom.
        const float theta = Mathf::PI * static_cast<float>(i) / kSphereRings;
        for (int j = 0; j <= kSphereSegments; ++j) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(j) / kSphereSegments;
            const Vector3 normal(std::sin(theta) * std::cos(phi), std::cos(theta),
                                 std::sin(theta) * std::sin(phi));
            builder.Add(
                normal * kSphereRadius, normal,
                {static_cast<float>(j) / kSphereSegments, 1.0f - static_cast<float>(i) / kSphereRings});
        }
    }
    // The duplicated seam makes 13 vertices per ring, so b = a + 1 needs no wrap-around at the
    // last segment.
    const int row = kSphereSegments + 1;
    for (int i = 0; i < kSphereRings; ++i) {
        for (int j = 0; j < kSphereSegments; ++j) {
            // Going down a ring is u, going around is v: (a, a+v, a+u) faces outwards.
            const int a = i * row + j;
            const int b = a + 1;
            const int c = a + row;
            const int d = c + 1;
            // At a pole all vertices of the ring coincide, so one triangle of each cell there has
            // no area. Leaving those out gives 2 x 12 x 8 - 24 = 168 triangles.
            if (i != 0) {
                builder.Triangle(a, b, c);  // degenerate at the top pole
            }
            if (i != kSphereRings - 1) {
                builder.Triangle(b, d, c);  // degenerate at the bottom pole
            }
        }
    }
    return builder.Build("Sphere");
}

}  // namespace

// Makes a new mesh on each call, so the caller can change it without touching the one
// SharedPrimitive hands out.
std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::None:
            return nullptr;
        case PrimitiveType::Cube:
            return MakeCube();
        case PrimitiveType::Quad:
            return MakeQuad();
        case PrimitiveType::Plane:
            return MakePlane();
        case PrimitiveType::Sphere:
            return MakeSphere();
    }
    return nullptr;
}

std::shared_ptr<Mesh> Mesh::SharedPrimitive(PrimitiveType type) {
    // The enum's value is the index, so this order must follow PrimitiveType. The meshes are built
    // once, on the first call, and a change to one is seen by everyone who holds it.
    static const std::array<std::shared_ptr<Mesh>, 5> shared{
        nullptr,
        CreatePrimitive(PrimitiveType::Cube),
        CreatePrimitive(PrimitiveType::Quad),
        CreatePrimitive(PrimitiveType::Plane),
        CreatePrimitive(PrimitiveType::Sphere),
    };
    const auto index = static_cast<std::size_t>(type);
    return index < shared.size() ? shared[index] : nullptr;
}

void Mesh::RequirePerVertex(std::size_t count, const char* what) const {
    // A count of 0 means the mesh goes without this data, which is allowed for any number of
    // vertices.
    if (count != 0 && count != _vertices.size()) {
        throw ArgumentException("Mesh '" + name() + "': " + std::to_string(count) + " " + what + " for " +
                                std::to_string(_vertices.size()) + " vertices; give none or one per vertex");
    }
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // The version goes up before the checks, so it also rises when the call throws and the data
    // stays as it was. A new version means the data may have changed, not that it did.
    ++_version;
    // Checking before assigning leaves the mesh untouched on failure. With a triangle using vertex
    // 3, a list of 3 vertices is refused. The cast is sound because SetTriangles lets no negative
    // index in.
    for (int index : _triangles) {
        if (static_cast<std::size_t>(index) >= vertices.size()) {
            throw ArgumentException("Mesh '" + name() + "': the triangles use vertex " +
                                    std::to_string(index) + " but only " + std::to_string(vertices.size()) +
                                    " vertices are given");
        }
    }
    // Growing is checked as well as shrinking: going from 4 to 5 vertices while 4 normals are
    // stored throws, so those have to be emptied first.
    const bool normalsFit = _normals.empty() || _normals.size() == vertices.size();
    const bool uvFits = _uv.empty() || _uv.size() == vertices.size();
    if (!normalsFit || !uvFits) {
        throw ArgumentException("Mesh '" + name() + "': " + std::to_string(vertices.size()) +
                                " vertices do not match the current " + (normalsFit ? "uv" : "normals") +
                                "; clear or replace them first");
    }
    _vertices = std::move(vertices);
    // Bounds follow the vertices automatically; no separate call is needed after this setter.
    RecalculateBounds();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    ++_version;
    if (triangles.size() % 3 != 0) {
        throw ArgumentException("Mesh '" + name() + "': " + std::to_string(triangles.size()) +
                                " triangle indices is not a multiple of 3");
    }
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        // With 4 vertices the valid indices are 0 to 3. An empty triangle list passes both checks
        // and removes the faces.
        if (triangles[i] < 0 || static_cast<std::size_t>(triangles[i]) >= _vertices.size()) {
            throw ArgumentException("Mesh '" + name() + "': triangle index " + std::to_string(i) + " is " +
                                    std::to_string(triangles[i]) + ", outside the " +
                                    std::to_string(_vertices.size()) + " vertices");
        }
    }
    _triangles = std::move(triangles);
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    ++_version;
    RequirePerVertex(normals.size(), "normals");
    _normals = std::move(normals);
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    ++_version;
    RequirePerVertex(uv.size(), "uv coordinates");
    _uv = std::move(uv);
}

void Mesh::RecalculateNormals() {
    ++_version;
    // Faces add up at the vertices they share, which smooths the edge between them. Vertices
    // duplicated at the same position, as on the cube, are summed separately and keep a hard edge.
    std::vector<Vector3> normals(_vertices.size(), Vector3::zero());
    for (std::size_t t = 0; t + 2 < _triangles.size(); t += 3) {
        // The setters guarantee these indices are in range, so they are used unchecked. Order
        // decides the side: (0, 0, 0), (0, 0, 1), (1, 0, 0) gives the normal (0, 1, 0).
        const auto a = static_cast<std::size_t>(_triangles[t]);
        const auto b = static_cast<std::size_t>(_triangles[t + 1]);
        const auto c = static_cast<std::size_t>(_triangles[t + 2]);
        // The cross product's length is twice the area: larger faces weigh more.
        const Vector3 face = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        normals[a] = normals[a] + face;
        normals[b] = normals[b] + face;
        normals[c] = normals[c] + face;
    }
    for (auto& normal : normals) {
        normal = normal.normalized();
    }
    _normals = std::move(normals);
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 min = _vertices.front();
    Vector3 max = _vertices.front();
    for (const auto& vertex : _vertices) {
        min = Vector3::Min(min, vertex);
        max = Vector3::Max(max, vertex);
    }
    _bounds.SetMinMax(min, max);
}

// Empties everything together, so none of the setters' cross-checks can get in the way of the next
// vertex count.
void Mesh::Clear() {
    ++_version;
    _vertices.clear();
    _triangles.clear();
    _normals.clear();
    _uv.clear();
    _bounds = Bounds();
}

std::shared_ptr<Mesh> Mesh::Copy() const {
    // The arrays are deep copies that already satisfy the rules, so they are assigned without the
    // setters. The version is not carried over, so versions of two meshes cannot be compared.
    auto copy = std::make_shared<Mesh>(name() + " Instance");
    copy->_vertices = _vertices;
    copy->_triangles = _triangles;
    copy->_normals = _normals;
    copy->_uv = _uv;
    copy->_bounds = _bounds;
    return copy;
}

}  // namespace Engine
