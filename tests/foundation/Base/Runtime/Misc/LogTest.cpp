/*
 * Checks the logger from the call to the console line and the hooks. A line is the file stem, a
 * dot, the member name, a colon and the message; stem and member come from a LogCaller that is
 * passed in or taken from the call site. Errors, failed asserts and exceptions also raise hooks.
 * Those hooks are reached through static functions, so a test that adds a listener removes it
 * again before it ends.
 */
#include "foundation/Base/Runtime/Misc/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Exception.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using Engine::LogType;
using KalvoraGames::Base::Log;
using KalvoraGames::Base::LogCaller;

struct HookCall {
    std::string className;
    std::string member;
    std::string message;
};

// Records what a hook receives and unsubscribes on the way out.
struct MessageHookRecorder {
    // The listener captures this, so a recorder must not be copied or moved: the listener would go
    // on writing to the first object, and the handle would be removed more than once.
    explicit MessageHookRecorder(Log::MessageHook& hook) : _hook(hook) {
        _handle = hook.Add([this](const std::string& c, const std::string& m, const std::string& text) {
            calls.push_back({c, m, text});
        });
    }
    ~MessageHookRecorder() { _hook.Remove(_handle); }
    std::vector<HookCall> calls;

private:
    // The destructor still uses the hook, so the hook must outlive the recorder.
    Log::MessageHook& _hook;
    std::uint64_t _handle;
};

// Logs from a constructor, a method and a lambda, because each gives a signature of a different
// shape to cut a member name from. The lambda's line must name RunLambda, the method around it.
class Repairer {
public:
    void Repair() { Log::Warning("worn"); }
    Repairer() { Log::Print("built"); }
    void RunLambda() {
        auto inner = [] { Log::Print("inside"); };
        inner();
    }
};

TEST(LogTest, LinesCarryFileStemMemberSeparatorAndMessageAtTheirLevel) {
    Testing::ConsoleCapture console;
    // A caller made by hand keeps the expected prefix free of this file's name and of the test's
    // own method.
    LogCaller caller("/src/game/Scripts/CollisionRegistry/CollisionRegistryService.cpp",
                     "TryRegisterCollision");

    Log::Print("p", caller);
    Log::Message("m", caller);
    Log::Warning("w", caller);
    Log::Error("collider is not registered", caller);

    const std::string prefix = "CollisionRegistryService.TryRegisterCollision: ";
    ASSERT_EQ(console.Lines().size(), 4u);
    EXPECT_EQ(console.Lines()[0].type, LogType::Log);
    EXPECT_EQ(console.Lines()[0].message, prefix + "p");
    EXPECT_EQ(console.Lines()[1].type, LogType::Log);
    EXPECT_EQ(console.Lines()[1].message, prefix + "m");
    EXPECT_EQ(console.Lines()[2].type, LogType::Warning);
    EXPECT_EQ(console.Lines()[2].message, prefix + "w");
    EXPECT_EQ(console.Lines()[3].type, LogType::Error);
    EXPECT_EQ(console.Lines()[3].message, prefix + "collider is not registered");
}

TEST(LogTest, CallSiteGivesTheCallersFileStemAndBareMemberName) {
    Testing::ConsoleCapture console;
    Log::Print("direct");
    Repairer repairer;
    repairer.Repair();
    repairer.RunLambda();

    // TestBody is the method that the TEST macro generates, and LogTest is the stem of this source
    // file, so renaming the file changes these expected lines.
    EXPECT_EQ(console.Messages(),
              (std::vector<std::string>{"LogTest.TestBody: direct", "LogTest.Repairer: built",
                                        "LogTest.Repair: worn", "LogTest.RunLambda: inside"}));
}

TEST(LogTest, EmptyFilePathGivesALineStartingWithTheDot) {
    Testing::ConsoleCapture console;
    Log::Error("text", LogCaller("", "Member"));
    EXPECT_EQ(console.Messages(), std::vector<std::string>{".Member: text"});
}

TEST(LogTest, PassingAssertWritesNothingAndRaisesNoHook) {
    Testing::ConsoleCapture console;
    MessageHookRecorder asserts(Log::OnAssert());
    Log::Assert(true, "never");
    EXPECT_TRUE(console.Lines().empty());
    EXPECT_TRUE(asserts.calls.empty());
}

TEST(LogTest, FailedAssertLogsAssertedFormAndRaisesHookWithShortName) {
    Testing::ConsoleCapture console;
    MessageHookRecorder asserts(Log::OnAssert());
    LogCaller caller("a/b/TrackId.cpp", "TrackId");

    // An empty message is still logged, with nothing after the ASSERTED mark.
    Log::Assert(false, "", caller);
    Log::Assert(false, "blank name", caller);

    EXPECT_EQ(
        console.Messages(LogType::Error),
        (std::vector<std::string>{"TrackId.TrackId: ASSERTED: ", "TrackId.TrackId: ASSERTED: blank name"}));
    ASSERT_EQ(asserts.calls.size(), 2u);
    EXPECT_EQ(asserts.calls[1].className, "TrackId");
    EXPECT_EQ(asserts.calls[1].member, "TrackId");
    // The hook gets the plain message, without the ASSERTED mark that the console line carries.
    EXPECT_EQ(asserts.calls[1].message, "blank name");
}

TEST(LogTest, ErrorRaisesOnErrorWithTheShortenedFileName) {
    Testing::ConsoleCapture console;
    MessageHookRecorder errors(Log::OnError());
    // Just the last extension is cut, so the inner dot of Pool.Service stays.
    Log::Error("boom", LogCaller("/deep/folder/Pool.Service.cpp", "Take"));
    ASSERT_EQ(errors.calls.size(), 1u);
    EXPECT_EQ(errors.calls[0].className, "Pool.Service");
    EXPECT_EQ(errors.calls[0].member, "Take");
    EXPECT_EQ(errors.calls[0].message, "boom");
}

TEST(LogTest, ErrorWithoutListenersReturnsNormally) {
    Testing::ConsoleCapture console;
    EXPECT_NO_THROW(Log::Error("alone"));
    EXPECT_EQ(console.Count(LogType::Error), 1u);
}

TEST(LogTest, ExceptionAloneWritesTheExceptionThenAnEmptyContextLineThenTheHook) {
    Testing::ConsoleCapture console;
    std::vector<std::string> hookMessages;
    std::exception_ptr received;
    auto handle = Log::OnException().Add(
        [&](const std::string&, const std::string&, const std::string& message, const std::exception_ptr& e) {
            hookMessages.push_back(message);
            received = e;
        });

    try {
        // Thrown and caught for real, because the logger is then given a plain std::exception
        // reference. A copy made from that reference would lose the derived type, which the last
        // check of this test looks for.
        throw Engine::InvalidOperationException("broken state");
    } catch (const std::exception& e) {
        Log::Exception(e, LogCaller("x/Loader.cpp", "Load"));
    }
    Log::OnException().Remove(handle);

    // One call writes two lines, first the exception and then an error line with the context.
    // Without a message the context line still appears, with nothing after its last colon, and the
    // hook gets an empty message.
    ASSERT_EQ(console.Lines().size(), 2u);
    EXPECT_EQ(console.Lines()[0].type, LogType::Exception);
    EXPECT_NE(console.Lines()[0].message.find("broken state"), std::string::npos);
    EXPECT_EQ(console.Lines()[1].type, LogType::Error);
    EXPECT_EQ(console.Lines()[1].message, "Loader.Load: exception context: ");
    EXPECT_EQ(hookMessages, std::vector<std::string>{""});
    // The hook gets the handled exception itself, with its type intact.
    EXPECT_THROW(std::rethrow_exception(received), Engine::InvalidOperationException);
}

TEST(LogTest, ExceptionWithMessageFromPointerWritesTheContextText) {
    Testing::ConsoleCapture console;
    // This overload takes an exception_ptr, so the error can be logged outside a catch block.
    auto error = std::make_exception_ptr(std::runtime_error("disk full"));
    Log::Exception("while saving", error, LogCaller("Store.cpp", "Save"));
    ASSERT_EQ(console.Lines().size(), 2u);
    EXPECT_NE(console.Lines()[0].message.find("disk full"), std::string::npos);
    EXPECT_EQ(console.Lines()[1].message, "Store.Save: exception context: while saving");
}

TEST(LogTest, FailingHookListenerReachesTheCaller) {
    Testing::ConsoleCapture console;
    auto handle = Log::OnError().Add([](const std::string&, const std::string&, const std::string&) {
        throw std::logic_error("listener");
    });
    EXPECT_THROW(Log::Error("x"), std::logic_error);
    // Has to go before the last call, which shows that the logger still works after a listener has
    // thrown.
    Log::OnError().Remove(handle);
    EXPECT_NO_THROW(Log::Error("x"));
}

TEST(LogTest, GetClassNameDropsFoldersAndExtension) {
    EXPECT_EQ(Log::GetClassName("/a/b/GameLoopService.cpp"), "GameLoopService");
    // The path reads C:\src\Log.h once unescaped. Backslashes count as folder separators on
    // whatever platform the test runs.
    EXPECT_EQ(Log::GetClassName("C:\\src\\Log.h"), "Log");
    EXPECT_EQ(Log::GetClassName("NoExtension"), "NoExtension");
    EXPECT_EQ(Log::GetClassName(""), "");
}

}  // namespace
