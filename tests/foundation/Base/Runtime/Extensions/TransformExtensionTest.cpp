/*
 * Checks the helpers that build names from a transform's ancestors and those that change a single
 * coordinate. Each test starts a test engine before creating scene objects, and links them by
 * passing the parent's transform on creation.
 */
#include "foundation/Base/Runtime/Extensions/TransformExtension.h"

#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

namespace {

using KalvoraGames::Base::TransformExtension;

TEST(TransformExtensionTest, NamesWalkFromTheRootDown) {
    Testing::TestEngine engine;
    auto root = Engine::SceneObject::Create("A");
    auto child = Engine::SceneObject::Create("B", &root->transform());
    auto grandchild = Engine::SceneObject::Create("C", &child->transform());

    EXPECT_EQ(TransformExtension::BuildHierarchyName(*grandchild), "A/B/C");
    EXPECT_EQ(TransformExtension::BuildHierarchyName(*grandchild, "."), "A.B.C");
    EXPECT_EQ(TransformExtension::BuildHierarchyName(*root), "A");
    // Unlike BuildHierarchyName, this form puts a separator in front of the root as well.
    EXPECT_EQ(TransformExtension::FullTransformName(child->transform()), "/A/B");
    EXPECT_EQ(TransformExtension::GetTopParent(grandchild->transform()), &root->transform());
    // A root has no top parent, so the result is null and not the root itself. Callers must check
    // for it.
    EXPECT_EQ(TransformExtension::GetTopParent(root->transform()), nullptr);
    EXPECT_FALSE(TransformExtension::HasParent(root->transform()));
}

TEST(TransformExtensionTest, PositionSettersReplaceOneCoordinate) {
    Testing::TestEngine engine;
    auto root = Engine::SceneObject::Create("Root");
    auto child = Engine::SceneObject::Create("Child", &root->transform());
    // Moving the parent to x = 10 makes local and global x differ, which the last check relies on.
    root->transform().SetPosition({10, 0, 0});
    child->transform().SetLocalPosition({1, 2, 3});

    TransformExtension::SetLocalPositionY(child->transform(), 5);
    EXPECT_TRUE(child->transform().localPosition().Equals({1, 5, 3}));
    // Global x 0 under a parent at 10 means local x -10. The y of 5 and z of 3 must survive.
    TransformExtension::SetGlobalPositionX(child->transform(), 0);
    EXPECT_TRUE(child->transform().localPosition().Equals({-10, 5, 3}));
}

}  // namespace
