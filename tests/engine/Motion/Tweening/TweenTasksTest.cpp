/*
 * Waits on tweens as tasks and checks how each wait ends. Completion and a plain kill both end it
 * successfully; only a cancelled token makes it cancelled, and that also kills the tween. The
 * tween takes 0.5 s, or 30 frames, and writes to the fixture's value, which shows how far it got.
 */
#include "engine/Motion/Tweening/TweenTasks.h"

#include <gtest/gtest.h>

#include "engine/Motion/Tweening/Tweens.h"
#include "engine/Tasks/CancellationTokenSource.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "tests/support/TestEngine.h"

namespace Engine::Tweening {
namespace {

struct TweenTasksFixture : ::testing::Test {
    Testing::TestEngine engine;
    float value = 0.0f;
    std::shared_ptr<Tween> Make() {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 0.5f);
    }
};

TEST_F(TweenTasksFixture, AwaitEndsInTheFrameTheTweenCompletes) {
    auto tween = Make();
    auto wait = TweenTasks::AwaitCompletion(tween);
    engine.RunFrames(29);
    EXPECT_FALSE(wait.IsCompleted());
    // Frame 30 both completes the tween and ends the wait, so code resuming after it sees the
    // final value without a frame of lag.
    engine.RunFrames(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTasksFixture, AwaitEndsWhenTheTweenIsKilled) {
    auto tween = Make();
    auto wait = TweenTasks::AwaitCompletion(tween);
    engine.RunFrames(5);
    tween->Kill();
    engine.RunFrames(1);
    // A kill is not a cancellation: the waiting code carries on normally and has to ask the tween
    // whether it completed.
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(TweenTasksFixture, CancellationKillsTheTweenAndCancelsTheWait) {
    CancellationTokenSource source;
    auto tween = Make();
    auto wait = TweenTasks::AwaitCompletion(tween, source.Token());
    engine.RunFrames(5);
    source.Cancel();
    // Checked without running a frame, because cancelling takes effect inside Cancel itself.
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(tween->IsComplete());

    CancellationTokenSource already;
    already.Cancel();
    auto second = Make();
    // A token cancelled beforehand still kills the tween; otherwise it would keep running with
    // nobody waiting for it.
    EXPECT_TRUE(TweenTasks::AwaitCompletion(second, already.Token()).IsCanceled());
    EXPECT_FALSE(second->IsActive());
}

TEST_F(TweenTasksFixture, KillOnCancelStopsATweenNobodyWaitsFor) {
    CancellationTokenSource source;
    auto tween = Make();
    TweenTasks::KillOnCancel(tween, source.Token());
    engine.RunFrames(5);
    const float before = value;
    source.Cancel();
    engine.RunFrames(5);
    EXPECT_FALSE(tween->IsActive());
    // The value stays where the cancellation caught it and doesn't jump to the end.
    EXPECT_FLOAT_EQ(value, before);
}

}  // namespace
}  // namespace Engine::Tweening
