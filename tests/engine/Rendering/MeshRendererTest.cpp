/*
 * Checks that a MeshRenderer takes its bounds from the mesh of the MeshFilter on the same object
 * and carries them into world space through scale, rotation and parent.
 */
#include "engine/Rendering/MeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/Math/Quaternion.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::MeshRenderer;
using Engine::SceneObject;
using Engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(MeshRendererTest, BoundsAreTheMeshBoundsInWorldSpace) {
    Testing::TestEngine engine;
    auto parent = SceneObject::Create("Parent");
    parent->transform().SetPosition({0.0f, 5.0f, 0.0f});
    auto box = SceneObject::Create("Box", &parent->transform());
    box->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    // Unequal x and z scales make the quarter turn visible in the size; with equal ones the box
    // would look the same either way.
    box->transform().SetLocalScale({2.0f, 1.0f, 4.0f});
    box->transform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    box->AddComponent<Engine::MeshFilter>()->SetPrimitive(Engine::PrimitiveType::Cube);
    auto* renderer = box->AddComponent<MeshRenderer>();

    ExpectNear(renderer->localBounds().size(), {1.0f, 1.0f, 1.0f});
    const auto world = renderer->bounds();
    // The parent's (0, 5, 0) plus the local (1, 0, 0); the box's own scale and rotation do not
    // move its centre.
    ExpectNear(world.center, {1.0f, 5.0f, 0.0f});
    // The unit cube scaled to (2, 1, 4) swaps its x and z extents.
    ExpectNear(world.size(), {4.0f, 1.0f, 2.0f});  // turned a quarter about y
}

TEST(MeshRendererTest, WithoutAMeshBoundsAreAnEmptyBoxAtTheObject) {
    Testing::TestEngine engine;
    auto object = SceneObject::Create("Empty");
    object->transform().SetPosition({3.0f, 2.0f, 1.0f});
    auto* renderer = object->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->mesh(), nullptr);
    // The box has no size but still follows the object, so callers get a valid position without
    // testing for a mesh.
    EXPECT_EQ(renderer->bounds().center, Vector3(3.0f, 2.0f, 1.0f));
    EXPECT_EQ(renderer->bounds().size(), Vector3::zero());
    object->AddComponent<Engine::MeshFilter>();  // a filter with no mesh changes nothing
    EXPECT_EQ(renderer->bounds().size(), Vector3::zero());
}

}  // namespace
