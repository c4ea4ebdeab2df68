/*
 * Checks how WhenAll joins tasks into one: results come in list order, and the first failure or
 * cancellation ends the whole without waiting for the rest. The parts are coroutines that last a
 * chosen number of frames, so stepping the engine decides which of them ends first. The fixture
 * counts exceptions that reach the unobserved handler, which shows whether a failure that came too
 * late for the whole was still taken care of.
 */
#include "engine/Tasks/WhenAll.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Tasks/CancellationTokenSource.h"
#include "engine/Tasks/UnobservedExceptions.h"
#include "engine/Tasks/Waits.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::Task;
using Engine::Tasks::DelayType;
using Engine::Tasks::PlayerLoopTiming;

Task<std::string> ValueAfterFrames(int frames, std::string value) {
    for (int i = 0; i < frames; ++i) {
        co_await Engine::Tasks::NextFrame();
    }
    co_return value;
}

Task<int> FailAfterFrames(int frames, std::string message) {
    for (int i = 0; i < frames; ++i) {
        co_await Engine::Tasks::NextFrame();
    }
    throw std::runtime_error(message);
}

class WhenAllTest : public ::testing::Test {
protected:
    WhenAllTest() {
        _hook = Engine::Tasks::UnobservedExceptions::AddHandler([this](std::exception_ptr) { ++reported; });
    }
    // This body runs before the members are destroyed, so the handler, which points at this
    // fixture, is gone before the counter and the engine are.
    ~WhenAllTest() override { Engine::Tasks::UnobservedExceptions::RemoveHandler(_hook); }

    Testing::TestEngine engine;
    int reported = 0;

private:
    std::uint64_t _hook;
};

TEST_F(WhenAllTest, GivesTheResultsInListOrderWhateverOrderTheTasksEndIn) {
    std::vector<Task<std::string>> tasks;
    tasks.push_back(ValueAfterFrames(3, "slow"));
    tasks.push_back(ValueAfterFrames(1, "fast"));
    tasks.push_back(Task<std::string>::FromResult("ready"));
    Task<std::vector<std::string>> all = Engine::Tasks::WhenAll(std::move(tasks));
    // After two frames the second and third tasks are done, but the first needs a third frame.
    engine.RunFrames(2);
    EXPECT_FALSE(all.IsCompleted());
    engine.Step();
    EXPECT_EQ(all.GetResult(), (std::vector<std::string>{"slow", "fast", "ready"}));
}

TEST_F(WhenAllTest, EndsAtOnceForAnEmptyOrFinishedList) {
    Task<std::vector<int>> none = Engine::Tasks::WhenAll(std::vector<Task<int>>{});
    EXPECT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_TRUE(none.GetResult().empty());

    Task<> finished = Engine::Tasks::WhenAll(Task<>::CompletedTask(), Engine::Tasks::CompletedTask());
    EXPECT_TRUE(finished.IsCompletedSuccessfully());
}

TEST_F(WhenAllTest, FirstFailureFaultsTheWholeAtOnceWhileTheOthersRunOn) {
    std::vector<Task<int>> tasks;
    tasks.push_back(FailAfterFrames(1, "first"));
    tasks.push_back(FailAfterFrames(3, "second"));
    bool lastRan = false;
    // The lambda object holds the reference to lastRan, so it must live until the task has ended
    // in frame 2.
    auto last = [&]() -> Task<int> {
        co_await Engine::Tasks::NextFrame();
        co_await Engine::Tasks::NextFrame();
        lastRan = true;
        co_return 1;
    };
    tasks.push_back(last());
    Task<std::vector<int>> all = Engine::Tasks::WhenAll(std::move(tasks));
    engine.Step();
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.GetResult();
        // FAIL records the failure and returns from the test; it does not throw, so the catch
        // below cannot hide it.
        FAIL() << "expected the first failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }
    // Frames 2 to 4: the last task ends in frame 2 and the second one fails in frame 3, both after
    // the whole has faulted.
    engine.RunFrames(3);
    EXPECT_TRUE(lastRan);
    // The later failure counts as observed by WhenAll.
    EXPECT_EQ(reported, 0);
}

TEST_F(WhenAllTest, ACanceledTaskCancelsTheWhole) {
    Engine::CancellationTokenSource source;
    Task<> all = Engine::Tasks::WhenAll(
        Engine::Tasks::Delay(1.0f, DelayType::Scaled, PlayerLoopTiming::Update, source.Token()),
        Engine::Tasks::NextFrame());
    // The whole ends inside Cancel while the NextFrame part is still pending; the step at the end
    // lets that part finish.
    source.Cancel();
    EXPECT_TRUE(all.IsCanceled());
    engine.Step();
}

}  // namespace
