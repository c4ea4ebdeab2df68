/*
 * Checks a guard that lets a new asynchronous transition replace the one still running. Execute
 * starts the transition at once and hands it a cancellation token, after cancelling the token of
 * the one before. The flag IsInTransition clears when a transition succeeds but stays set when it
 * is cancelled.
 */
#include "foundation/Base/Runtime/Misc/TransitionFunctorWithCancellation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Tasks/Tasks.h"
#include "tests/support/TestEngine.h"

namespace {

using KalvoraGames::Game::TransitionFunctorWithCancellation;

class TransitionFunctorWithCancellationTest : public ::testing::Test {
protected:
    Testing::TestEngine engine;
    std::vector<Engine::CancellationToken> tokens;

    // Builds a transition that notes its token and then waits the given number of frames. A
    // coroutine lambda reads its captures through the lambda object, here frames after each wait,
    // so that object must stay alive until the coroutine ends.
    TransitionFunctorWithCancellation::Transition WaitFrames(int frames) {
        return [this, frames](Engine::CancellationToken token) -> Engine::Task<> {
            tokens.push_back(token);
            for (int i = 0; i < frames; ++i) {
                co_await Engine::Tasks::NextFrame(Engine::Tasks::PlayerLoopTiming::Update, token);
            }
        };
    }
};

TEST_F(TransitionFunctorWithCancellationTest, ASecondExecuteCancelsTheFirstTokenBeforeStarting) {
    TransitionFunctorWithCancellation guard;
    auto first = guard.Execute(WaitFrames(5));
    EXPECT_TRUE(guard.IsInTransition());
    auto second = guard.Execute(WaitFrames(1));

    // No frame has run yet, so two tokens show that both transitions started inside their Execute
    // calls.
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_TRUE(tokens[0].IsCancellationRequested());
    EXPECT_FALSE(tokens[1].IsCancellationRequested());
    EXPECT_TRUE(first.IsCanceled());

    engine.RunFrames(2);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(guard.IsInTransition());
}

TEST_F(TransitionFunctorWithCancellationTest, CancelOutsideATransitionDoesNothingAndAFailureKeepsTheFlag) {
    TransitionFunctorWithCancellation guard;
    guard.Cancel();
    EXPECT_FALSE(guard.IsInTransition());

    auto running = guard.Execute(WaitFrames(3));
    guard.Cancel();
    EXPECT_TRUE(running.IsCanceled());
    EXPECT_TRUE(guard.IsInTransition());  // a failed transition leaves it set

    // The flag left behind does not block a new transition, which gets a token of its own that the
    // earlier Cancel has not touched.
    auto next = guard.Execute(WaitFrames(1));
    EXPECT_FALSE(tokens.back().IsCancellationRequested());
    engine.RunFrames(2);
    EXPECT_TRUE(next.IsCompletedSuccessfully());
}

TEST_F(TransitionFunctorWithCancellationTest, DestroyingTheGuardMidTransitionCancelsSafely) {
    auto guard = std::make_unique<TransitionFunctorWithCancellation>();
    auto running = guard->Execute(WaitFrames(3));
    guard->Dispose();
    guard.reset();
    // Gives a leftover continuation the chance to run and touch the freed guard.
    engine.RunFrames(1);
    EXPECT_TRUE(running.IsCanceled());
}

}  // namespace
