/*
 * Writes one fixed world pose through a single WorldPoseWriter again and again, disturbing the
 * hierarchy between writes. The writer is kept across all writes, so a shortcut that skips an
 * unchanged pose would show up here.
 */
#include "game/Scripts/Misc/WorldPoseWriter.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using KalvoraGames::Zelvane::WorldPoseWriter;

// The same pose written again must still land where it says after anything moved the
// transform or one of its parents in between.
TEST(WorldPoseWriterTest, TheSamePoseIsWrittenAgainAfterTheTransformOrAParentMoved) {
    Testing::TestEngine engine;
    auto parent = SceneObject::Create("Parent");
    auto child = SceneObject::Create("Child");
    child->transform().SetParent(&parent->transform());
    Engine::Transform& transform = child->transform();
    const Vector3 position{1.0f, 2.0f, 3.0f};
    const Quaternion rotation = Quaternion::Euler(0.0f, 30.0f, 0.0f);
    WorldPoseWriter writer;

    writer.Write(transform, position, rotation);
    // Moving the parent carries the child to (11, 2, 3); to land on (1, 2, 3) again, its local
    // position must become (-9, 2, 3).
    parent->transform().SetPosition({10.0f, 0.0f, 0.0f});
    writer.Write(transform, position, rotation);
    EXPECT_EQ(transform.position(), position) << "after the parent moved";

    transform.SetLocalPosition(Vector3::zero());
    writer.Write(transform, position, rotation);
    EXPECT_EQ(transform.position(), position) << "after the transform itself moved";
    // The dot product of two equal unit quaternions is 1, while a negated one would give -1 and
    // fail.
    EXPECT_NEAR(Quaternion::Dot(transform.rotation(), rotation), 1.0f, 1e-6f);

    parent->transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    writer.Write(transform, position, rotation);
    EXPECT_EQ(transform.position(), position) << "after the parent turned";
    EXPECT_NEAR(Quaternion::Dot(transform.rotation(), rotation), 1.0f, 1e-6f);
}

}  // namespace
