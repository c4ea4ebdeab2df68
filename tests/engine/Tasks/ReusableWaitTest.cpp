/*
 * Checks a wait object that one coroutine awaits again and again, with the condition fixed at
 * construction and polled by the main TaskScheduler in a chosen phase. The tests record the frame
 * at which each await resumes, and use PendingWaitCount to see that the scheduler lets go of the
 * wait on completion and on Clear.
 */
#include "engine/Tasks/ReusableWait.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Loop/Time.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskScheduler.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::Task;
using Engine::Time;
using Engine::Tasks::PlayerLoopTiming;
using Engine::Tasks::ReusableWait;
using Engine::Tasks::TaskScheduler;

// The same frames as a fresh WaitUntil for each round: a round whose condition already
// holds goes on at once, the others resume at the first later run where it holds.
TEST(ReusableWaitTest, EachAwaitResumesWhereAFreshWaitUntilWould) {
    Testing::TestEngine engine;
    std::vector<int> frames;
    int next = 0;
    // The captures live in the closure object, not in the coroutine frame, so loop has to outlive
    // the task it returns.
    auto loop = [&]() -> Task<> {
        // The condition reads next by reference, which is how one wait serves a different target
        // in each round.
        ReusableWait wait(PlayerLoopTiming::Update, [&] { return Time::frameCount() >= next; });
        // The repeated 3 is the case that holds already: the second await must go on in frame 3,
        // where a wait that always suspended would record 4.
        for (int target : {3, 3, 5, 9}) {
            next = target;
            co_await wait;
            frames.push_back(Time::frameCount());
        }
    };
    engine.Step();
    auto task = loop();
    engine.RunFrames(10);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(frames, (std::vector<int>{3, 3, 5, 9}));
    EXPECT_EQ(TaskScheduler::Main().PendingWaitCount(), 0u);
}

TEST(ReusableWaitTest, AThrowingConditionEndsOnlyThatAwait) {
    Testing::TestEngine engine;
    bool fail = true;
    std::vector<std::string> log;
    auto loop = [&]() -> Task<> {
        ReusableWait wait(PlayerLoopTiming::Update, [&] {
            // The error is thrown while the scheduler polls, yet must come out of the co_await in
            // the coroutine.
            if (fail && Time::frameCount() >= 2) {
                throw std::runtime_error("broken");
            }
            return Time::frameCount() >= 4;
        });
        for (int round = 0; round < 2; ++round) {
            try {
                co_await wait;
                log.push_back("done " + std::to_string(Time::frameCount()));
            } catch (const std::runtime_error& error) {
                log.push_back(std::string(error.what()) + " " + std::to_string(Time::frameCount()));
                // With the fault switched off, the second round awaits the same object, showing
                // that it stays usable after an error; it ends at frame 4.
                fail = false;
            }
        }
    };
    engine.Step();
    auto task = loop();
    engine.RunFrames(5);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(log, (std::vector<std::string>{"broken 2", "done 4"}));
}

// The scheduler still lists the record when the reset destroys the frame that owns it.
TEST(ReusableWaitTest, AWorldResetDestroysTheWaitingCoroutineAndItsRecord) {
    Testing::TestEngine engine;
    bool resumed = false;
    auto loop = [&]() -> Task<> {
        ReusableWait wait(PlayerLoopTiming::Update, [] { return false; });
        co_await wait;
        resumed = true;
    };
    auto task = loop();
    engine.RunFrames(2);
    EXPECT_EQ(TaskScheduler::Main().PendingWaitCount(), 1u);
    TaskScheduler::Main().Clear();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(TaskScheduler::Main().PendingWaitCount(), 0u);
    // Further frames would poll the destroyed record if the scheduler still listed it.
    engine.RunFrames(2);
    EXPECT_FALSE(resumed);
}

}  // namespace
