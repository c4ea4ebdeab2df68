/*
 * Checks how a MeshFilter shares primitive meshes and when it makes its own. sharedMesh() hands
 * out the common instance, while mesh() swaps in a private copy on first use, so the order of
 * calls matters.
 */
#include "engine/Rendering/MeshFilter.h"

#include <gtest/gtest.h>

#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/Json.h"
#include "engine/Serialization/SceneFile.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::Mesh;
using Engine::MeshFilter;
using Engine::PrimitiveType;
using Engine::SceneObject;

TEST(MeshFilterTest, MeshGivesAPrivateCopyOfASharedPrimitive) {
    Testing::TestEngine engine;
    auto* filter = SceneObject::Create("Box")->AddComponent<MeshFilter>();
    EXPECT_EQ(filter->sharedMesh(), nullptr);
    EXPECT_EQ(filter->mesh(), nullptr);

    filter->SetPrimitive(PrimitiveType::Cube);
    EXPECT_EQ(filter->sharedMesh(), Mesh::SharedPrimitive(PrimitiveType::Cube));
    // This getter changes the filter: from here on it holds the copy, and later calls return that
    // same copy.
    auto own = filter->mesh();
    ASSERT_NE(own, Mesh::SharedPrimitive(PrimitiveType::Cube));
    EXPECT_EQ(filter->mesh(), own);  // made once
    // One triangle in the copy must leave the shared cube at 12, two for each of its six faces, or
    // every other cube would change too.
    own->SetTriangles({0, 1, 2});
    EXPECT_EQ(Mesh::SharedPrimitive(PrimitiveType::Cube)->triangleCount(), 12);
    // With a mesh of its own the filter no longer stands for a primitive.
    EXPECT_EQ(filter->primitive(), PrimitiveType::None);
}

TEST(MeshFilterTest, AuthoredPrimitiveLoadsAndClonesWithItsMesh) {
    Testing::TestEngine engine;
    const auto document = Engine::Json::parse(R"({
        "name": "Ball",
        "components": [
            {"type": "Engine.MeshFilter", "fields": {"primitive": "Sphere"}},
            {"type": "Engine.MeshRenderer", "fields": {"color": [1, 0, 0, 1]}}
        ]
    })");
    auto ball = Engine::SceneFile::BuildPrefab(document, "ball.json");
    auto* filter = ball->GetComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    // Loading the field has to set the mesh as well, not just the enum value.
    EXPECT_EQ(filter->sharedMesh(), Mesh::SharedPrimitive(PrimitiveType::Sphere));
    EXPECT_EQ(ball->GetComponent<Engine::MeshRenderer>()->color(), Engine::Color::red());

    // The clone points at the same shared sphere, so cloning does not copy the mesh.
    auto clone = Engine::Instantiate(*ball);
    auto* cloneFilter = clone->GetComponent<MeshFilter>();
    EXPECT_EQ(cloneFilter->sharedMesh(), Mesh::SharedPrimitive(PrimitiveType::Sphere));
}

}  // namespace
