/*
 * Checks that SequentialUpdate relays the engine's three update callbacks to its listeners and
 * goes silent once disposed.
 */
#include "game/Scripts/Misc/SequentialUpdate.h"

#include <gtest/gtest.h>

#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace {

using KalvoraGames::Zelvane::SequentialUpdate;

TEST(SequentialUpdateTest, RelaysEachCallbackUntilDestroyed) {
    Testing::TestEngine engine;
    auto relay = SequentialUpdate::Create();
    EXPECT_EQ(relay->sceneObject().name(), "Root SequentialUpdate");
    int updates = 0;
    int fixedSteps = 0;
    int lates = 0;
    relay->OnUpdate().Add([&](float) { ++updates; });
    relay->OnFixedUpdate().Add([&](float) { ++fixedSteps; });
    relay->OnLateUpdate().Add([&](float) { ++lates; });
    engine.RunFixedSteps(2);
    EXPECT_EQ(fixedSteps, 2);
    // The number of frames behind two fixed steps is left open, so only a minimum is asked, plus
    // equal update and late counts.
    EXPECT_GE(updates, 1);
    EXPECT_EQ(updates, lates);

    relay->Dispose();
    engine.Step();
    EXPECT_TRUE(relay->HasDisposed());
    // Taken after the step that follows Dispose, so the comparison covers only later frames.
    const int before = updates;
    engine.RunFrames(2);
    EXPECT_EQ(updates, before);
}

}  // namespace
