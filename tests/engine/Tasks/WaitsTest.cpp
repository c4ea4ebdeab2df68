/*
 * Runs frame waits, delays and predicate waits in an engine stepped by hand and checks the frame
 * in which they end. Time moves only when a test steps the engine, so expected frames follow from
 * dividing the delay by the frame length. Cancellation is the exception: it has to end a wait
 * inside the Cancel call, with no step in between. A table with one starter for each kind of wait
 * lets the two cancellation tests run the same checks over them.
 */
#include "engine/Tasks/Waits.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Loop/Time.h"
#include "engine/Tasks/CancellationTokenSource.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/TaskScheduler.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::Task;
using Engine::Time;
using Engine::Tasks::DelayType;
using Engine::Tasks::PlayerLoopTiming;

// Frames of a quarter second keep the sums of frame times exact.
constexpr double kFrame = 0.25;

// Steps until the task ends (or `limit` frames) and gives the frame it ended in.
std::optional<int> FrameWhenDone(Testing::TestEngine& engine, const Task<>& task, int limit = 40) {
    // The task is tested before a step, so one that is already done costs no frame. The result is
    // the engine's frame count and not the number of steps made here.
    for (int i = 0; i < limit && !task.IsCompleted(); ++i) {
        engine.Step();
    }
    if (!task.IsCompleted()) {
        return std::nullopt;
    }
    return Time::frameCount();
}

TEST(WaitsTest, NextFrameWaitsForALaterFrameWhileYieldTakesTheNextPhaseRun) {
    Testing::TestEngine engine(kFrame);
    std::vector<std::string> log;
    // A coroutine lambda reaches its captures through the lambda object, so waitFor has to outlive
    // the tasks it starts. Its parameters are by value and live in the coroutine frame.
    auto waitFor = [&](std::string name, Task<> wait) -> Task<> {
        co_await std::move(wait);
        log.push_back(name + " " + std::to_string(Time::frameCount()));
    };
    std::vector<Task<>> tasks;
    Engine::Tasks::TaskScheduler::Main().AddTicker(PlayerLoopTiming::Update, [&] {
        // Both waits must begin during Update, before LateUpdate of the same frame: Yield then
        // ends in LateUpdate of frame 1, while NextFrame lets that run pass and ends in frame 2.
        if (Time::frameCount() == 1) {
            tasks.push_back(waitFor("yield", Engine::Tasks::Yield(PlayerLoopTiming::LateUpdate)));
            tasks.push_back(waitFor("next", Engine::Tasks::NextFrame(PlayerLoopTiming::LateUpdate)));
        }
    });
    engine.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"yield 1", "next 2"}));
}

TEST(WaitsTest, ScaledDelayFollowsTheTimeScale) {
    struct Case {
        float timeScale;
        std::optional<int> frame;
    };
    // At scale 1 a frame adds 0.25 s, so 1 s takes 4 frames; at 0.5 it adds 0.125 s, which takes
    // 8. At 0 nothing is added and the helper gives up at its limit of 40 frames.
    for (const Case& c : {Case{1.0f, 4}, Case{0.5f, 8}, Case{0.0f, std::nullopt}}) {
        Testing::TestEngine engine(kFrame);
        Time::SetTimeScale(c.timeScale);
        Task<> delay = Engine::Tasks::Delay(1.0f);
        EXPECT_EQ(FrameWhenDone(engine, delay), c.frame) << "time scale " << c.timeScale;
    }
}

TEST(WaitsTest, ScaledDelayStoppedByTimeScaleZeroGoesOnWhenTimeRunsAgain) {
    Testing::TestEngine engine(kFrame);
    Task<> delay = Engine::Tasks::Delay(1.0f);
    engine.RunFrames(2);
    Time::SetTimeScale(0.0f);
    engine.RunFrames(10);
    EXPECT_FALSE(delay.IsCompleted());
    Time::SetTimeScale(1.0f);
    // Two frames gave 0.5 s and the ten stopped frames gave nothing, so two more are needed: 2 +
    // 10 + 2 = 14.
    EXPECT_EQ(FrameWhenDone(engine, delay), 14);
}

TEST(WaitsTest, UnscaledAndRealtimeDelaysIgnoreTheTimeScale) {
    for (DelayType type : {DelayType::Unscaled, DelayType::Realtime}) {
        Testing::TestEngine engine(kFrame);
        Time::SetTimeScale(0.0f);
        Task<> delay = Engine::Tasks::Delay(1.0f, type);
        // Both types count 0.25 s a frame here, so 1 s ends in frame 4 although scaled time stands
        // still.
        EXPECT_EQ(FrameWhenDone(engine, delay), 4) << static_cast<int>(type);
    }
}

TEST(WaitsTest, DelayDoesNotCountTheFrameItBeganIn) {
    Testing::TestEngine engine(kFrame);
    std::optional<Task<>> delay;
    Engine::Tasks::TaskScheduler::Main().AddTicker(PlayerLoopTiming::Update, [&] {
        if (Time::frameCount() == 2) {
            // Begun in the Update of frame 2, whose own 0.25 s is left out; frames 3 and 4 make up
            // the 0.5 s.
            delay = Engine::Tasks::Delay(0.5f);
        }
    });
    engine.RunFrames(2);
    ASSERT_TRUE(delay.has_value());
    EXPECT_EQ(FrameWhenDone(engine, *delay), 4);
}

TEST(WaitsTest, FixedUpdateDelayCountsFixedSteps) {
    Testing::TestEngine engine(kFrame);
    // A frame of 0.25 s now holds two fixed steps, so 0.5 s takes four fixed steps, which is two
    // frames.
    Time::SetFixedDeltaTime(0.125f);
    Task<> delay = Engine::Tasks::Delay(0.5f, DelayType::Scaled, PlayerLoopTiming::FixedUpdate);
    engine.Step();
    EXPECT_FALSE(delay.IsCompleted());
    engine.Step();
    EXPECT_TRUE(delay.IsCompleted());
    EXPECT_EQ(engine.Loop().fixedStepCount(), 4);
}

TEST(WaitsTest, ZeroDelayEndsAtTheNextPhaseRunAndABadDelayFaults) {
    Testing::TestEngine engine(kFrame);
    Task<> zero = Engine::Tasks::Delay(0.0f);
    // A zero delay still waits for a phase run and is not finished on return.
    EXPECT_FALSE(zero.IsCompleted());
    engine.Step();
    EXPECT_TRUE(zero.IsCompletedSuccessfully());

    // NaN compares false with every number, so a plain test for less than zero would let it
    // through. The error is held in the returned task and comes out when its result is read.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Task<> delay = Engine::Tasks::Delay(bad);
        EXPECT_THROW(delay.GetResult(), Engine::ArgumentException) << bad;
    }
}

TEST(WaitsTest, WaitUntilTestsAtOnceThenOncePerFrame) {
    Testing::TestEngine engine(kFrame);
    int calls = 0;
    Task<> already = Engine::Tasks::WaitUntil([&] { return ++calls > 0; });
    EXPECT_TRUE(already.IsCompletedSuccessfully());
    // The one call was made inside WaitUntil itself, before any frame.
    EXPECT_EQ(calls, 1);

    calls = 0;
    Task<> later = Engine::Tasks::WaitUntil([&] { return ++calls == 4; });
    EXPECT_EQ(calls, 1);
    // Call 1 came at once and calls 2, 3 and 4 in frames 1, 2 and 3.
    EXPECT_EQ(FrameWhenDone(engine, later), 3);
    EXPECT_EQ(calls, 4);
    // Further frames show that a finished wait no longer calls its predicate.
    engine.RunFrames(2);
    EXPECT_EQ(calls, 4);

    bool busy = true;
    Task<> whileBusy = Engine::Tasks::WaitWhile([&] { return busy; });
    engine.RunFrames(2);
    EXPECT_FALSE(whileBusy.IsCompleted());
    busy = false;
    engine.Step();
    EXPECT_TRUE(whileBusy.IsCompletedSuccessfully());
}

TEST(WaitsTest, AThrowingPredicateFaultsTheWait) {
    Testing::TestEngine engine(kFrame);
    int calls = 0;
    Task<> wait = Engine::Tasks::WaitUntil([&]() -> bool {
        // Call 1 happens inside WaitUntil and gives false; call 2 happens in the first step and
        // throws. The exception ends up in the task and does not leave Step.
        if (++calls == 2) {
            throw std::runtime_error("predicate broke");
        }
        return false;
    });
    engine.Step();
    ASSERT_TRUE(wait.IsFaulted());
    EXPECT_THROW(wait.GetResult(), std::runtime_error);
}

// One kind of wait for the cancellation tests; the name serves to tell the cases apart in failure
// messages.
struct WaitCase {
    std::string name;
    std::function<Task<>(Engine::CancellationToken)> start;
};

// The tests cancel these waits before the engine steps, so even the short ones, NextFrame and
// Yield, are still pending or end as canceled at the start.
std::vector<WaitCase> AllWaits() {
    using namespace Engine::Tasks;
    return {
        {"NextFrame", [](Engine::CancellationToken t) { return NextFrame(PlayerLoopTiming::Update, t); }},
        {"Yield", [](Engine::CancellationToken t) { return Yield(PlayerLoopTiming::LateUpdate, t); }},
        {"Delay",
         [](Engine::CancellationToken t) {
             return Delay(5.0f, DelayType::Scaled, PlayerLoopTiming::Update, t);
         }},
        {"Delay realtime",
         [](Engine::CancellationToken t) {
             return Delay(5.0f, DelayType::Realtime, PlayerLoopTiming::Update, t);
         }},
        {"WaitUntil",
         [](Engine::CancellationToken t) {
             return WaitUntil([] { return false; }, PlayerLoopTiming::Update, t);
         }},
    };
}

TEST(WaitsTest, CancellingAWaitEndsItsAwaiterAtOnceWithOperationCanceled) {
    for (const WaitCase& c : AllWaits()) {
        Testing::TestEngine engine(kFrame);
        Engine::CancellationTokenSource source;
        std::string log;
        auto awaiter = [&]() -> Task<> {
            try {
                co_await c.start(source.Token());
                log = "finished";
            } catch (const Engine::OperationCanceledException& e) {
                // Comparing tokens tells a cancellation by this source from one that carries
                // another token.
                log = e.Token() == source.Token() ? "canceled by its token" : "canceled";
            }
        };
        Task<> task = awaiter();
        // The coroutine has run up to its co_await; an empty log shows that it is suspended there.
        ASSERT_TRUE(log.empty()) << c.name;
        source.Cancel();
        // No step lies between Cancel and this check, so the awaiter was resumed within the Cancel
        // call.
        EXPECT_EQ(log, "canceled by its token") << c.name;
        // The canceled wait must also have left the scheduler, or a later phase run would find it
        // again.
        EXPECT_EQ(Engine::Tasks::TaskScheduler::Main().PendingWaitCount(), 0u) << c.name;
        engine.Step();
    }
}

TEST(WaitsTest, AWaitOnAnAlreadyCancelledTokenEndsWithoutSuspending) {
    Testing::TestEngine engine(kFrame);
    Engine::CancellationTokenSource source;
    source.Cancel();
    for (const WaitCase& c : AllWaits()) {
        Task<> wait = c.start(source.Token());
        EXPECT_TRUE(wait.IsCanceled()) << c.name;
    }
    EXPECT_EQ(Engine::Tasks::TaskScheduler::Main().PendingWaitCount(), 0u);
}

TEST(WaitsTest, SuppressCancellationThrowTurnsCancellationIntoTrue) {
    Testing::TestEngine engine(kFrame);
    Engine::CancellationTokenSource source;
    Task<bool> canceled = Engine::Tasks::SuppressCancellationThrow(
        Engine::Tasks::Delay(1.0f, DelayType::Scaled, PlayerLoopTiming::Update, source.Token()));
    Task<bool> finished = Engine::Tasks::SuppressCancellationThrow(Engine::Tasks::Yield());
    // Cancel comes before Dispose and both before the step, so the first task already has its
    // outcome when the source is disposed of. True stands for canceled, false for a normal end.
    source.Cancel();
    source.Dispose();
    engine.Step();
    EXPECT_TRUE(canceled.GetResult());
    EXPECT_FALSE(finished.GetResult());
}

}  // namespace
