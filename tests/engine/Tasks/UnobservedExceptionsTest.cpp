/*
 * Checks where the exception of a task that nobody reads ends up: in the registered handlers, or
 * in the console log when there are none. A recorder registers a handler and turns what it gets
 * into message strings, which the tests compare. The failures come from coroutines that throw
 * after some frames, which need a running engine, or from tasks built already faulted, which need
 * none. The handlers are static state shared by the tests, so one left behind would break the test
 * that expects none.
 */
#include "engine/Tasks/UnobservedExceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskScheduler.h"
#include "engine/Tasks/Waits.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::Task;
using Engine::Tasks::UnobservedExceptions;

struct HookRecorder {
    HookRecorder() {
        // The handler keeps a pointer to this recorder, so the recorder must stay where it is
        // until its destructor has removed the handle.
        handle = UnobservedExceptions::AddHandler([this](std::exception_ptr e) {
            try {
                // An exception_ptr can be looked into only by throwing it again.
                std::rethrow_exception(e);
            } catch (const std::exception& error) {
                messages.push_back(error.what());
            }
        });
    }
    ~HookRecorder() { UnobservedExceptions::RemoveHandler(handle); }

    std::uint64_t handle;
    std::vector<std::string> messages;
};

// The message is taken by value so that it lives in the coroutine frame across the waits.
Task<> FailAfterFrames(int frames, std::string message) {
    for (int i = 0; i < frames; ++i) {
        co_await Engine::Tasks::NextFrame();
    }
    throw std::runtime_error(message);
}

Task<> CancelAfterFrame() {
    co_await Engine::Tasks::NextFrame();
    throw Engine::OperationCanceledException();
}

TEST(UnobservedExceptionsTest, ForgottenTaskFailureReachesTheHookOnceWhenItHappens) {
    Testing::TestEngine engine;
    HookRecorder hook;
    FailAfterFrames(2, "late failure").Forget();
    // After one frame the first of the two waits is over, so nothing has failed yet; the three
    // further frames leave room for a second report to show up.
    engine.RunFrames(1);
    EXPECT_TRUE(hook.messages.empty());
    engine.RunFrames(3);
    EXPECT_EQ(hook.messages, std::vector<std::string>{"late failure"});
}

TEST(UnobservedExceptionsTest, CancellationOfAForgottenTaskIsSilent) {
    Testing::TestEngine engine;
    HookRecorder hook;
    CancelAfterFrame().Forget();
    engine.RunFrames(2);
    EXPECT_TRUE(hook.messages.empty());
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Exception), 0u);
}

TEST(UnobservedExceptionsTest, FaultedTaskDestroyedUnreadIsReportedButAnObservedOneIsNot) {
    // Declared outside the scopes below, so it is still registered when a task is destroyed at its
    // closing brace.
    HookRecorder hook;
    { Task<> unread = Task<>::FromException(std::make_exception_ptr(std::runtime_error("never read"))); }
    {
        Task<> read = Task<>::FromException(std::make_exception_ptr(std::runtime_error("read")));
        EXPECT_THROW(read.GetResult(), std::runtime_error);
    }
    {
        Task<> inspected = Task<>::FromException(std::make_exception_ptr(std::runtime_error("inspected")));
        // Looking at the exception counts as observing it, even without a rethrow.
        EXPECT_TRUE(inspected.Exception() != nullptr);
    }
    {
        auto outer = []() -> Task<> {
            try {
                co_await Task<>::FromException(std::make_exception_ptr(std::runtime_error("awaited")));
            } catch (const std::runtime_error&) {
            }
        };
        Task<> task = outer();
    }
    EXPECT_EQ(hook.messages, std::vector<std::string>{"never read"});
}

TEST(UnobservedExceptionsTest, WithoutHandlersTheFailureIsLoggedAsAnException) {
    Testing::ConsoleCapture console;
    // A handler left over from elsewhere would receive the failure in place of the console.
    ASSERT_EQ(UnobservedExceptions::HandlerCount(), 0u);
    Task<>::FromException(std::make_exception_ptr(std::runtime_error("to the console"))).Forget();
    EXPECT_TRUE(console.Contains(Engine::LogType::Exception, "to the console"));
}

TEST(UnobservedExceptionsTest, ThrowingHandlerIsLoggedAndLaterHandlersStillRunUntilRemoved) {
    Testing::ConsoleCapture console;
    std::uint64_t throwing =
        UnobservedExceptions::AddHandler([](std::exception_ptr) { throw std::logic_error("handler broke"); });
    HookRecorder hook;
    Task<>::FromException(std::make_exception_ptr(std::runtime_error("first"))).Forget();
    UnobservedExceptions::RemoveHandler(throwing);
    Task<>::FromException(std::make_exception_ptr(std::runtime_error("second"))).Forget();

    EXPECT_EQ(hook.messages, (std::vector<std::string>{"first", "second"}));
    // The one entry is the handler's own error from the first failure. Neither task failure is
    // logged, since the recorder took both, and the second came after the throwing handler was
    // removed.
    EXPECT_EQ(console.Count(Engine::LogType::Exception), 1u);
    EXPECT_TRUE(console.Contains(Engine::LogType::Exception, "handler broke"));
}

}  // namespace
