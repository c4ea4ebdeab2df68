/*
 * Checks how an engine scene operation is turned into an awaitable task that forwards progress to
 * a receiver. The operation advances only as the test engine runs frames, so the engine is created
 * first and kept alive throughout. Success and failure of the operation must both reach the task.
 */
#include "foundation/Base/Runtime/Extensions/AsyncTaskExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Core/Exception.h"
#include "engine/Scene/SceneManager.h"
#include "tests/foundation/Base/Runtime/Progress/RecordingProgressReceiver.h"
#include "tests/support/TestEngine.h"

namespace {

using KalvoraGames::Base::AsyncTaskExtensions;

TEST(AsyncTaskExtensionsTest, CompletesWithTheOperationReportingEachNewProgress) {
    Testing::TestEngine engine;
    Engine::SceneManager::CreateScene("Main");
    Engine::SceneManager::CreateScene("Extra");
    // Main stays loaded beside Extra. Unloading the only scene is the failing case used by the
    // next test.
    auto operation = Engine::SceneManager::UnloadSceneAsync("Extra");
    auto receiver = std::make_shared<Testing::RecordingProgressReceiver>();

    auto task = AsyncTaskExtensions::ToAsyncTask(operation, receiver, "unloading");
    EXPECT_FALSE(task.IsCompleted());
    engine.RunFrames(3);

    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // An ASSERT is used because front() and back() on an empty vector are undefined.
    ASSERT_FALSE(receiver->reports.empty());
    EXPECT_EQ(receiver->reports.front(), "0 'unloading'");
    EXPECT_EQ(receiver->reports.back(), "1 'unloading'");
}

TEST(AsyncTaskExtensionsTest, AFailedOperationFaultsTheTaskWithItsError) {
    Testing::TestEngine engine;
    Engine::SceneManager::CreateScene("Only");
    // The receiver may be null, in which case progress is simply not reported.
    auto task = AsyncTaskExtensions::ToAsyncTask(Engine::SceneManager::UnloadSceneAsync("Only"), nullptr, "");
    engine.RunFrames(3);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), Engine::InvalidOperationException);
}

}  // namespace
