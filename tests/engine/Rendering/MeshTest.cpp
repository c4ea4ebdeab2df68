/*
 * Checks the built-in primitive meshes and the rules a Mesh keeps on its data. Triangles are index
 * triples into the vertex list, and the setters refuse data that would break this, leaving the
 * mesh as it was. Bounds and recalculated normals are derived from the vertices, so the tests set
 * vertices first, then triangles.
 */
#include "engine/Rendering/Mesh.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/Core/Exception.h"

namespace {

using Engine::Mesh;
using Engine::PrimitiveType;
using Engine::Vector3;

// The expected size of a primitive and the way its faces look; closed shapes leave `facing` empty.
struct PrimitiveCase {
    PrimitiveType type;
    const char* name;
    Vector3 size;
    // Every face points this way, or (without a value) away from the centre.
    std::optional<Vector3> facing;
};

TEST(MeshTest, PrimitivesHaveTheirSizeAndFaceOutwards) {
    const PrimitiveCase cases[] = {
        {PrimitiveType::Cube, "Cube", {1.0f, 1.0f, 1.0f}, std::nullopt},
        {PrimitiveType::Quad, "Quad", {1.0f, 1.0f, 0.0f}, Vector3::back()},
        {PrimitiveType::Plane, "Plane", {10.0f, 0.0f, 10.0f}, Vector3::up()},
        {PrimitiveType::Sphere, "Sphere", {1.0f, 1.0f, 1.0f}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = Mesh::CreatePrimitive(c.type);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->name(), c.name);
        EXPECT_EQ(mesh->bounds().center, Vector3::zero());
        EXPECT_EQ(mesh->bounds().size(), c.size);
        ASSERT_GT(mesh->triangleCount(), 0);
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());

        const auto& v = mesh->vertices();
        const auto& t = mesh->triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const Vector3 a = v[static_cast<std::size_t>(t[i])];
            const Vector3 b = v[static_cast<std::size_t>(t[i + 1])];
            const Vector3 d = v[static_cast<std::size_t>(t[i + 2])];
            // The cross product of two edges gives the face direction from the winding order, and
            // its length is twice the area, so a length near zero means a degenerate triangle.
            const Vector3 face = Vector3::Cross(b - a, d - a);
            ASSERT_GT(face.magnitude(), 1e-6f) << "degenerate triangle " << i / 3;
            // The centre is at the origin, as checked above, so for a closed shape the average of
            // the three corners points outwards.
            const Vector3 outward = c.facing.value_or((a + b + d) / 3.0f);
            EXPECT_GT(Vector3::Dot(face, outward), 0.0f) << "triangle " << i / 3 << " winds inwards";
            // The stored normal has to agree with the winding, or the face would be lit from the
            // wrong side.
            EXPECT_GT(Vector3::Dot(mesh->normals()[static_cast<std::size_t>(t[i])], face), 0.0f);
        }
    }
    EXPECT_EQ(Mesh::CreatePrimitive(PrimitiveType::None), nullptr);
}

TEST(MeshTest, SharedPrimitivesAreOneInstancePerShape) {
    EXPECT_EQ(Mesh::SharedPrimitive(PrimitiveType::Cube), Mesh::SharedPrimitive(PrimitiveType::Cube));
    EXPECT_NE(Mesh::SharedPrimitive(PrimitiveType::Cube), Mesh::SharedPrimitive(PrimitiveType::Sphere));
    EXPECT_EQ(Mesh::SharedPrimitive(PrimitiveType::None), nullptr);
}

TEST(MeshTest, RejectsTrianglesAndVertexDataThatDoNotFit) {
    Mesh mesh("Broken");
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_THROW(mesh.SetTriangles({0, 1}), Engine::ArgumentException);
    // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), Engine::ArgumentException);
    EXPECT_THROW(mesh.SetTriangles({0, -1, 2}), Engine::ArgumentException);
    // One normal for three vertices: the counts have to match.
    EXPECT_THROW(mesh.SetNormals({{0, 0, -1}}), Engine::ArgumentException);
    EXPECT_TRUE(mesh.triangles().empty());

    mesh.SetTriangles({0, 1, 2});
    // Index 2 is in use, so shrinking to two vertices would leave a triangle pointing past the
    // end. The refused call keeps all three.
    EXPECT_THROW(mesh.SetVertices({{0, 0, 0}, {1, 1, 1}}), Engine::ArgumentException);
    EXPECT_EQ(mesh.vertexCount(), 3);
    try {
        mesh.SetTriangles({0, 1, 7});
        FAIL() << "expected an error";
    } catch (const Engine::ArgumentException& error) {
        // The message has to name the mesh, so that the faulty one can be found among many.
        EXPECT_NE(std::string(error.what()).find("Broken"), std::string::npos);
    }
}

TEST(MeshTest, RecalculatedNormalsAndBoundsFollowTheVertices) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 2, 0}, {3, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    // The edges (0, 2, 0) and (3, 0, 0) have the cross product (0, 0, -6), which normalises to
    // back.
    mesh.RecalculateNormals();
    for (const auto& normal : mesh.normals()) {
        EXPECT_EQ(normal, Vector3::back());
    }
    EXPECT_EQ(mesh.bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh.bounds().max(), Vector3(3, 2, 0));

    auto copy = mesh.Copy();
    // Clearing the original after copying shows that the copy holds its own vertices, triangles
    // and bounds.
    mesh.Clear();
    EXPECT_EQ(mesh.bounds().size(), Vector3::zero());
    EXPECT_EQ(copy->triangleCount(), 1);
    EXPECT_EQ(copy->bounds().max(), Vector3(3, 2, 0));
}

}  // namespace
