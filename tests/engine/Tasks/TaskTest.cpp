/*
 * Checks the coroutine task type without a scheduler. A Gate suspends a coroutine and Open resumes
 * it on the spot, so each test decides when work continues and can look at the state before and
 * after. The cases cover eager start, results, exceptions, cancellation, dropped handles and
 * several awaiters on one task. The fixture collects unobserved exceptions so that tests can check
 * them.
 */
#include "engine/Tasks/Task.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/UnobservedExceptions.h"

namespace {

using Engine::Task;

// A wait that the test opens by hand.
struct Gate {
    // Room for one coroutine: a second one awaiting before Open would overwrite the first.
    std::coroutine_handle<> waiter;

    auto operator co_await() {
        struct Awaiter {
            Gate& gate;
            // Returning false forces a suspension on each await, even if the gate was opened
            // before.
            bool await_ready() const noexcept { return false; }
            // Returning void hands control back to whoever called or resumed the coroutine, with
            // the handle kept for Open.
            void await_suspend(std::coroutine_handle<> h) noexcept { gate.waiter = h; }
            void await_resume() const noexcept {}
        };
        return Awaiter{*this};
    }
    // The handle is cleared before the resume, so a coroutine that awaits the gate again stores a
    // new handle without losing it. A waiter must be present, since resuming a null handle is
    // undefined.
    void Open() { std::exchange(waiter, nullptr).resume(); }
};

// A type of its own shows that the exact exception survives; a copy sliced to std::logic_error
// would not match the handlers.
struct CustomError : std::logic_error {
    using std::logic_error::logic_error;
};

// The frame keeps only references to log and gate, so both must outlive the coroutine.
Task<> Record(std::vector<std::string>& log, Gate& gate) {
    log.push_back("started");
    co_await gate;
    log.push_back("resumed");
}

Task<int> ValueAfter(Gate& gate, int value) {
    co_await gate;
    co_return value;
}

// With a null gate the body throws before any suspension. It is still a coroutine, so the error is
// stored in the task and does not escape from the call.
Task<int> ThrowAfter(Gate* gate) {
    if (gate) {
        co_await *gate;
    }
    throw CustomError("broken");
}

// Catches the unobserved reports a test does not expect to see in the console.
class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        _handler = Engine::Tasks::UnobservedExceptions::AddHandler(
            [this](std::exception_ptr e) { reported.push_back(e); });
    }
    // The handler captures this, so it has to be removed before the fixture is destroyed.
    void TearDown() override { Engine::Tasks::UnobservedExceptions::RemoveHandler(_handler); }

    std::vector<std::exception_ptr> reported;

private:
    std::uint64_t _handler = 0;
};

TEST_F(TaskTest, StartsAtOnceAndRunsUntilItsFirstWait) {
    std::vector<std::string> log;
    Gate gate;
    Task<> task = Record(log, gate);
    EXPECT_EQ(log, std::vector<std::string>{"started"});
    EXPECT_FALSE(task.IsCompleted());

    // Open returns only after the coroutine has run to its next suspension or its end, so the log
    // can be checked directly.
    gate.Open();
    EXPECT_EQ(log, (std::vector<std::string>{"started", "resumed"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskTest, AwaitingFinishedTasksContinuesInlineWithoutSuspending) {
    auto outer = []() -> Task<int> {
        int a = co_await Task<int>::FromResult(2);
        co_await Task<>::CompletedTask();
        // This coroutine ends inside the call itself, so its task is finished before the await
        // looks at it. The sum is 2 + 3.
        int b = co_await []() -> Task<int> { co_return 3; }();
        co_return a + b;
    };
    Task<int> task = outer();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), 5);
}

TEST_F(TaskTest, AwaiterResumesWithTheResultWhenTheAwaitedTaskEnds) {
    Gate gate;
    std::vector<std::string> log;
    auto outer = [&]() -> Task<int> {
        // Opening the gate finishes the inner task with 7, which resumes this body within the same
        // Open call and gives 8.
        int v = co_await ValueAfter(gate, 7);
        log.push_back("outer resumed");
        co_return v + 1;
    };
    Task<int> task = outer();
    EXPECT_FALSE(task.IsCompleted());
    gate.Open();
    EXPECT_EQ(log, std::vector<std::string>{"outer resumed"});
    EXPECT_EQ(task.GetResult(), 8);
}

TEST_F(TaskTest, AwaitRethrowsTheOriginalExceptionType) {
    Gate gate;
    // The null pointer makes the awaited task fail before the await begins, the gate makes it fail
    // afterwards; both must rethrow here.
    for (Gate* wait : {static_cast<Gate*>(nullptr), &gate}) {
        std::string caught;
        auto outer = [&]() -> Task<> {
            try {
                co_await ThrowAfter(wait);
            } catch (const CustomError& e) {
                caught = e.what();
            }
        };
        Task<> task = outer();
        if (wait) {
            gate.Open();
        }
        EXPECT_EQ(caught, "broken") << (wait ? "after a wait" : "before any wait");
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    }
    // An error that an awaiter received counts as observed.
    EXPECT_TRUE(reported.empty());
}

TEST_F(TaskTest, CancellationEndsTheTaskCanceledAndOtherFailuresFaulted) {
    Task<int> canceled = []() -> Task<int> {
        throw Engine::OperationCanceledException();
        // Never reached, but it makes the lambda a coroutine. Without it the exception would be
        // thrown straight into the test.
        co_return 0;
    }();
    Task<int> faulted = ThrowAfter(nullptr);

    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_FALSE(canceled.IsFaulted());
    EXPECT_THROW(canceled.GetResult(), Engine::OperationCanceledException);
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_THROW(faulted.GetResult(), CustomError);
    EXPECT_TRUE(Task<>::FromCanceled().IsCanceled());
    Task<> fromException = Task<>::FromException(std::make_exception_ptr(CustomError("x")));
    EXPECT_TRUE(fromException.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(fromException.Exception()), CustomError);
}

TEST_F(TaskTest, DroppingTheTaskHandleLeavesTheCoroutineRunning) {
    std::vector<std::string> forgotten;
    std::vector<std::string> dropped;
    Gate first;
    Gate second;
    Record(forgotten, first).Forget();
    { Task<> task = Record(dropped, second); }
    // The gates hold bare handles that own nothing, so these resumes work only because the frames
    // survived the loss of their tasks.
    first.Open();
    second.Open();
    EXPECT_EQ(forgotten, (std::vector<std::string>{"started", "resumed"}));
    EXPECT_EQ(dropped, (std::vector<std::string>{"started", "resumed"}));
}

TEST_F(TaskTest, TwoAwaitersOfOneTaskBothGetTheResultInAwaitingOrder) {
    Gate gate;
    // The gate comes in as a parameter, not a capture: the temporary closure dies at the end of
    // this statement, while the frame keeps its reference parameter.
    Task<std::string> shared = [](Gate& g) -> Task<std::string> {
        co_await g;
        co_return "value";
    }(gate);
    std::vector<std::string> log;
    // name is taken by value so that the frame owns it; the string made from the literal is gone
    // by the time the coroutine resumes.
    auto reader = [&](std::string name) -> Task<> { log.push_back(name + ":" + co_await shared); };
    Task<> first = reader("first");
    Task<> second = reader("second");
    gate.Open();
    // Both readers get the full text, so a copyable result is not moved out by the first of them.
    EXPECT_EQ(log, (std::vector<std::string>{"first:value", "second:value"}));
    // A finished task can still be awaited and read.
    Task<> late = reader("late");
    EXPECT_EQ(log.back(), "late:value");
    EXPECT_EQ(shared.GetResult(), "value");
}

TEST_F(TaskTest, MoveOnlyResultCanBeReadOnlyOnce) {
    Task<std::unique_ptr<int>> task = Task<std::unique_ptr<int>>::FromResult(std::make_unique<int>(4));
    // A result that cannot be copied is moved out to the caller, so the second read finds nothing
    // and is refused.
    EXPECT_EQ(*task.GetResult(), 4);
    EXPECT_THROW(task.GetResult(), Engine::InvalidOperationException);
}

TEST_F(TaskTest, ReadingARunningOrEmptyTaskIsRefused) {
    Gate gate;
    Task<int> running = ValueAfter(gate, 1);
    // A refused read does no harm to the task: it completes later and gives its value.
    EXPECT_THROW(running.GetResult(), Engine::InvalidOperationException);
    gate.Open();
    EXPECT_EQ(running.GetResult(), 1);

    // An empty Task<> counts as finished; an empty Task<int> has no value to give.
    std::string log;
    auto outer = [&]() -> Task<> {
        co_await Task<>();
        log += "void ";
        try {
            co_await Task<int>();
        } catch (const Engine::InvalidOperationException&) {
            log += "refused";
        }
    };
    Task<> task = outer();
    // The single string shows that the first await passed and the second threw, in that order and
    // without suspending.
    EXPECT_EQ(log, "void refused");
}

}  // namespace
