/*
 * Checks the scheduler that runs recurring tickers and resumes suspended coroutines, phase by
 * phase. Ticker tests use a scheduler of their own, while coroutine tests go through
 * TaskScheduler::Main(), where the awaitables register their waits. Phases are run singly with
 * RunPhase when the order matters, or as whole frames through TestEngine. The last test counts
 * live objects inside coroutine frames to show that Clear frees suspended work.
 */
#include "engine/Tasks/TaskScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Tasks/Task.h"
#include "engine/Tasks/UnobservedExceptions.h"
#include "engine/Tasks/Waits.h"
#include "engine/Tasks/WhenAll.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::Task;
using Engine::Tasks::PlayerLoopTiming;
using Engine::Tasks::TaskScheduler;

TEST(TaskSchedulerTest, TickersRunInAddingOrderAndChangesDuringAPhaseApplyFromTheNext) {
    Testing::ConsoleCapture console;
    TaskScheduler scheduler;
    std::vector<std::string> log;
    // Captured by reference, because the id is known only after the ticker that uses it has been
    // added.
    std::uint64_t removedLater = 0;
    scheduler.AddTicker(PlayerLoopTiming::Update, [&] {
        log.push_back("a");
        // The log has one entry only on this ticker's first call, so the changes are made once.
        if (log.size() == 1) {
            scheduler.AddTicker(PlayerLoopTiming::Update, [&] { log.push_back("added"); });
            scheduler.RemoveTicker(removedLater);
        }
    });
    // Its exception must reach the console without stopping the tickers after it or removing this
    // one.
    scheduler.AddTicker(PlayerLoopTiming::Update, [] { throw std::runtime_error("ticker broke"); });
    removedLater = scheduler.AddTicker(PlayerLoopTiming::Update, [&] { log.push_back("removed"); });
    scheduler.AddTicker(PlayerLoopTiming::LateUpdate, [&] { log.push_back("late"); });

    scheduler.RunPhase(PlayerLoopTiming::Update);
    // The added ticker waits for the next run, but the removal already holds in this one: the
    // removed ticker came later in the order and still did not log.
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    scheduler.RunPhase(PlayerLoopTiming::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "added"}));
    // One report for each of the two Update runs.
    EXPECT_EQ(console.Count(Engine::LogType::Exception), 2u);

    scheduler.Clear();
    scheduler.RunPhase(PlayerLoopTiming::Update);
    scheduler.RunPhase(PlayerLoopTiming::LateUpdate);
    // Clear dropped the tickers of both phases, so the log stays at three entries.
    EXPECT_EQ(log.size(), 3u);
}

TEST(TaskSchedulerTest, AWaitResumesOnlyInItsOwnPhaseAndOneBegunDuringAPhaseWaitsForTheNextRun) {
    Testing::TestEngine engine;
    auto& scheduler = TaskScheduler::Main();
    std::vector<std::string> log;
    auto loop = [&]() -> Task<> {
        for (int i = 0; i < 2; ++i) {
            co_await Engine::Tasks::Yield(PlayerLoopTiming::LateUpdate);
            log.push_back("late " + std::to_string(i));
        }
    };
    // The call runs the body up to the first Yield, so a wait is pending before any phase runs.
    Task<> task = loop();
    scheduler.RunPhase(PlayerLoopTiming::Update);
    scheduler.RunPhase(PlayerLoopTiming::FixedUpdate);
    EXPECT_TRUE(log.empty());
    // The second Yield begins inside the phase run that resumed the first.
    scheduler.RunPhase(PlayerLoopTiming::LateUpdate);
    // If a wait begun during the run were resumed in that same run, "late 1" would be here as
    // well.
    EXPECT_EQ(log, std::vector<std::string>{"late 0"});
    scheduler.RunPhase(PlayerLoopTiming::LateUpdate);
    EXPECT_EQ(log, (std::vector<std::string>{"late 0", "late 1"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST(TaskSchedulerTest, WaitsResumeInTheOrderTheyBegan) {
    Testing::TestEngine engine;
    std::vector<int> order;
    auto waiter = [&](int id) -> Task<> {
        co_await Engine::Tasks::Yield();
        order.push_back(id);
    };
    std::vector<Task<>> tasks;
    for (int id = 0; id < 4; ++id) {
        tasks.push_back(waiter(id));
    }
    engine.Step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

// Counts how many of its kind are alive, to see coroutine frames freed.
struct Tracked {
    // The parameter hides the member of the same name, but both refer to the caller's counter, so
    // either way the increment reaches it.
    explicit Tracked(int& alive) : alive(alive) { ++alive; }
    ~Tracked() { --alive; }
    int& alive;
};

TEST(TaskSchedulerTest, ClearFreesNeverResumedWaitsAndTheCoroutinesAwaitingThem) {
    std::vector<std::exception_ptr> reported;
    auto hook =
        Engine::Tasks::UnobservedExceptions::AddHandler([&](std::exception_ptr e) { reported.push_back(e); });
    int alive = 0;
    bool resumed = false;
    // Both the local object and the pending wait sit in the coroutine frame, so the counter drops
    // only when that frame is destroyed.
    auto inner = [&]() -> Task<int> {
        Tracked local(alive);
        co_await Engine::Tasks::WaitUntil([] { return false; });
        resumed = true;
        co_return 1;
    };
    auto outer = [&]() -> Task<> {
        Tracked local(alive);
        co_await inner();
        resumed = true;
    };
    auto both = [&]() -> Task<> {
        Tracked local(alive);
        co_await Engine::Tasks::WhenAll(outer(), Engine::Tasks::NextFrame(PlayerLoopTiming::LateUpdate));
        resumed = true;
    };

    // Declared outside the engine's scope so that its state can still be checked after the engine
    // is gone.
    Task<> held;
    {
        Testing::TestEngine engine;
        held = outer();
        both().Forget();
        // Three frames let the NextFrame part finish, but WhenAll keeps waiting because the
        // WaitUntil inside outer never holds.
        engine.RunFrames(3);
        // held accounts for two frames, outer and inner; the forgotten call adds three, both,
        // outer and inner.
        EXPECT_EQ(alive, 5);
        EXPECT_GT(TaskScheduler::Main().PendingWaitCount(), 0u);

        TaskScheduler::Main().Clear();
        // The frames are freed even though held still refers to its task: the handle keeps the
        // outcome, not the coroutine.
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(TaskScheduler::Main().PendingWaitCount(), 0u);

        // A world reset does the same for whatever is waiting when the engine goes.
        outer().Forget();
        // One outer and its inner, started after Clear, are left for the engine's destructor at
        // the end of this scope.
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(held.IsCanceled());
    // Tasks ended by a reset are not reported as unobserved errors, not even the forgotten ones.
    EXPECT_TRUE(reported.empty());
    Engine::Tasks::UnobservedExceptions::RemoveHandler(hook);
}

}  // namespace
