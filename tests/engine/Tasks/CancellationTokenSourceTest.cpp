/*
 * Checks cooperative cancellation: a source hands out tokens, callbacks register on a token, and
 * Cancel on the source runs them. Registrations are owning handles that unregister when disposed
 * or destroyed, so the tests keep them in named locals. The later tests cover disposal, linked
 * sources, a source destroyed from its own callback and timed cancellation driven by engine
 * frames.
 */
#include "engine/Tasks/CancellationTokenSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Tasks/OperationCanceledException.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::CancellationToken;
using Engine::CancellationTokenRegistration;
using Engine::CancellationTokenSource;

TEST(CancellationTokenSourceTest, CancelRunsTheCallbacksOnceInRegistrationOrder) {
    CancellationTokenSource source;
    std::vector<std::string> log;
    // The handle must stay alive until Cancel; a discarded one would unregister its callback at
    // once.
    auto a = source.Token().Register([&] { log.push_back("a"); });
    auto b = source.Token().Register([&] { log.push_back("b"); });
    EXPECT_FALSE(source.IsCancellationRequested());
    source.Cancel();
    // The repeated call must add nothing to the log.
    source.Cancel();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(source.Token().IsCancellationRequested());
    // A registration whose callback has run no longer counts as registered.
    EXPECT_FALSE(a.IsRegistered());

    // Registering on a cancelled token calls back at once.
    auto late = source.Token().Register([&] { log.push_back("late"); });
    EXPECT_EQ(log.back(), "late");
    EXPECT_FALSE(late.IsRegistered());
}

TEST(CancellationTokenSourceTest, DisposedRegistrationsAreNotCalledEvenWhenDisposedByAnEarlierCallback) {
    CancellationTokenSource source;
    std::vector<std::string> log;
    // Declared empty before the first callback so that the lambda can capture it by reference; it
    // is filled in further down, before Cancel runs.
    CancellationTokenRegistration second;
    auto first = source.Token().Register([&] {
        log.push_back("first");
        // Callbacks run in registration order, so second is still pending here, and disposing it
        // must take effect within the Cancel already under way.
        second.Dispose();
    });
    second = source.Token().Register([&] { log.push_back("second"); });
    {
        auto scoped = source.Token().Register([&] { log.push_back("scoped"); });
    }
    auto disposed = source.Token().Register([&] { log.push_back("disposed"); });
    disposed.Dispose();
    // Disposing twice is allowed and does nothing more.
    disposed.Dispose();
    source.Cancel();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}

TEST(CancellationTokenSourceTest, AllCallbacksRunWhenOneThrowsAndTheFirstErrorReachesCancel) {
    CancellationTokenSource source;
    int ran = 0;
    auto a = source.Token().Register([&] {
        ++ran;
        throw std::runtime_error("first");
    });
    auto b = source.Token().Register([&] {
        ++ran;
        throw std::logic_error("second");
    });
    // Both callbacks run, but just one error can leave Cancel. A logic_error is not a
    // runtime_error, so the check would fail if the second one won.
    EXPECT_THROW(source.Cancel(), std::runtime_error);
    EXPECT_EQ(ran, 2);
}

TEST(CancellationTokenSourceTest, DisposeStopsTheTokensFromCancellingButKeepsAnEarlierCancellation) {
    CancellationTokenSource disposed;
    CancellationToken token = disposed.Token();
    bool called = false;
    auto registration = token.Register([&] { called = true; });
    EXPECT_TRUE(token.CanBeCanceled());
    disposed.Dispose();
    // After Dispose this call has no effect: it neither runs the callback nor marks the token.
    disposed.Cancel();
    EXPECT_FALSE(called);
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_FALSE(token.CanBeCanceled());

    CancellationToken kept;
    {
        CancellationTokenSource cancelled;
        // The token outlives its source, so the cancelled state has to be kept somewhere that does
        // not die with the source.
        kept = cancelled.Token();
        cancelled.Cancel();
        cancelled.Dispose();
    }
    EXPECT_TRUE(kept.IsCancellationRequested());
    EXPECT_THROW(kept.ThrowIfCancellationRequested(), Engine::OperationCanceledException);

    CancellationToken none;
    // A default token belongs to no source and can never be cancelled; it compares equal to
    // None().
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    EXPECT_EQ(none, CancellationToken::None());
}

TEST(CancellationTokenSourceTest, LinkedSourceCancelsWithEitherParentButNotTheOtherWayRound) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
    // Cancellation flows from parent to linked source, so the parent a stays untouched.
    linked.Cancel();
    EXPECT_FALSE(a.IsCancellationRequested());

    CancellationTokenSource second = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
    b.Cancel();
    EXPECT_TRUE(second.IsCancellationRequested());

    // b was cancelled before this call, so the new source has to start out cancelled instead of
    // waiting for a callback.
    CancellationTokenSource third = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
    EXPECT_TRUE(third.IsCancellationRequested());

    // Empty tokens are accepted as parents and contribute nothing.
    CancellationTokenSource none = CancellationTokenSource::CreateLinkedTokenSource({}, {});
    EXPECT_FALSE(none.IsCancellationRequested());
}

TEST(CancellationTokenSourceTest, ACallbackMayDestroyTheSourceThatIsCancelling) {
    auto source = std::make_unique<CancellationTokenSource>();
    std::vector<std::string> log;
    auto a = source->Token().Register([&] {
        log.push_back("a");
        // This destroys the source while its Cancel is still on the call stack, so Cancel must not
        // touch the source's own members once the callback returns.
        source.reset();
    });
    auto b = source->Token().Register([&] { log.push_back("b"); });
    source->Cancel();
    // Destroying the source disposes it: the callbacks not yet run are dropped.
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(source, nullptr);
}

TEST(CancellationTokenSourceTest, CancelAfterCancelsOnceTheRealTimeHasPassed) {
    // Each step advances 0.25 seconds: the first reaches 0.25, short of the 0.5 asked for, and the
    // second reaches exactly 0.5, which is enough.
    Testing::TestEngine engine(0.25);
    CancellationTokenSource source;
    source.CancelAfter(0.5f);
    engine.Step();
    EXPECT_FALSE(source.IsCancellationRequested());
    engine.Step();
    EXPECT_TRUE(source.IsCancellationRequested());

    CancellationTokenSource immediate;
    // A delay of zero cancels inside the call, without a frame being run.
    immediate.CancelAfter(0.0f);
    EXPECT_TRUE(immediate.IsCancellationRequested());

    CancellationTokenSource disposed;
    disposed.CancelAfter(0.25f);
    disposed.Dispose();
    // Two frames make 0.5 seconds, well past the 0.25 delay, so the timer had its chance to fire.
    engine.RunFrames(2);
    EXPECT_FALSE(disposed.IsCancellationRequested());
}

}  // namespace
