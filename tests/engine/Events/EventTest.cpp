/*
 * Checks the order of an event's calls, changes made during a raise, removal and lifetimes.
 * Handlers append their name and the raised value to the fixture's log, so a1, b1 means that both
 * ran with 1. A raise works on the handlers present when it began. Remove looks for an equal
 * delegate, while a Subscription stands for one particular entry.
 */
#include "engine/Events/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Events/ScopedSubscription.h"

namespace {

using Engine::Delegate;
using Engine::Event;

struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void Handle(int value) { log->push_back(name + std::to_string(value)); }
    Delegate<void(int)> AsDelegate() { return Delegate<void(int)>::From<&Recorder::Handle>(*this); }
};

class EventTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    Recorder b{&log, "b"};
    // Declared last and so destroyed first, while the recorders that its handlers point to still
    // exist.
    Event<int> event;
};

TEST_F(EventTest, RaiseCallsEveryHandlerInAttachmentOrderDuplicatesIncluded) {
    event.Add(a.AsDelegate());
    event.Add<&Recorder::Handle>(b);
    event.Add([this](int v) { log.push_back("lambda" + std::to_string(v)); });
    // The pointer form binds the same target as the first Add; it is kept as a second entry, so a
    // runs twice per raise.
    event.Add<&Recorder::Handle>(&a);
    event.Invoke(1);
    event(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "lambda1", "a1", "a2", "b2", "lambda2", "a2"}));
    EXPECT_EQ(event.Count(), 4u);
}

TEST_F(EventTest, HandlersAddedOrRemovedDuringARaiseTakeEffectFromTheNextRaise) {
    Engine::Subscription removedDuring =
        event.Add([this](int v) { log.push_back("late" + std::to_string(v)); });
    event.Add([&](int v) {
        log.push_back("first" + std::to_string(v));
        if (v == 1) {
            // During raise 1 this adds b and removes both late and a, yet a1 is still logged
            // because the raise keeps its own view of the list. Raise 2 then finds only this
            // lambda and b.
            event.Add(b.AsDelegate());
            removedDuring.Dispose();
            event.Remove(a.AsDelegate());
        }
    });
    event.Add(a.AsDelegate());
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"late1", "first1", "a1"}));
    log.clear();
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first2", "b2"}));
}

TEST_F(EventTest, AThrowingHandlerEndsTheRaiseAndReachesTheRaiser) {
    event.Add(a.AsDelegate());
    event.Add([](int) { throw std::runtime_error("handler failed"); });
    event.Add(b.AsDelegate());
    // The exception reaches the caller unchanged and b, which comes after the throwing handler, is
    // not called.
    EXPECT_THROW(event.Invoke(1), std::runtime_error);
    EXPECT_EQ(log, std::vector<std::string>{"a1"});
    // The list is intact for the next raise.
    EXPECT_EQ(event.Count(), 3u);
}

TEST_F(EventTest, RemoveTakesOutTheMostRecentlyAddedEqualHandler) {
    event.Add(a.AsDelegate());
    event.Add(b.AsDelegate());
    event.Add(a.AsDelegate());
    EXPECT_TRUE(event.Remove(a.AsDelegate()));
    event.Invoke(1);
    // From a, b, a the last entry goes. Removing the first one instead would log b1, a1.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));

    // A lambda is only equal to itself.
    Delegate<void(int)> lambda([](int) {});
    event.Add(lambda);
    EXPECT_FALSE(event.Remove(Delegate<void(int)>([](int) {})));
    EXPECT_TRUE(event.Remove(lambda));
    EXPECT_FALSE(event.Remove(lambda));
}

TEST_F(EventTest, SubscriptionRemovesExactlyItsOwnEntryOnce) {
    Engine::Subscription first = event.Add(a.AsDelegate());
    Engine::Subscription second = event.Add(a.AsDelegate());
    event.Add(b.AsDelegate());
    first.Dispose();
    // Were disposal done by equality, this repeated call would take out the second a entry and
    // leave a count of 1.
    first.Dispose();
    EXPECT_EQ(event.Count(), 2u);
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));

    // Once Remove took the entry, its subscription does nothing.
    EXPECT_TRUE(event.Remove(a.AsDelegate()));
    event.Add(a.AsDelegate());
    // The new entry for a equals the one second stood for, but it is a different entry, so b and a
    // both remain.
    second.Dispose();
    EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, DroppingASubscriptionKeepsTheHandlerWhileAScopedOneRemovesIt) {
    { Engine::Subscription dropped = event.Add(a.AsDelegate()); }
    {
        Engine::ScopedSubscription scoped = event.Add(b.AsDelegate()).Scoped();
        EXPECT_EQ(event.Count(), 2u);
    }
    event.Invoke(1);
    EXPECT_EQ(log, std::vector<std::string>{"a1"});
}

TEST_F(EventTest, SubscriptionsOutliveClearAndTheEventItself) {
    auto owned = std::make_unique<Event<int>>();
    Engine::Subscription sub = owned->Add(a.AsDelegate());
    Engine::ScopedSubscription scoped = owned->Add(b.AsDelegate()).Scoped();
    owned->Clear();
    EXPECT_EQ(owned->Count(), 0u);
    owned.reset();
    // Both handles now refer to a destroyed event, so disposing them must work without touching
    // it.
    sub.Dispose();
    scoped.Dispose();
    EXPECT_FALSE(sub.IsActive());
}

TEST_F(EventTest, AHandlerMayDestroyTheEventItIsRaisedFrom) {
    auto owned = std::make_unique<Event<int>>();
    // This handler destroys the event, and with it the list being walked. The raise must keep what
    // it still needs alive, since a is expected to run afterwards.
    owned->Add([&](int) { owned.reset(); });
    owned->Add(a.AsDelegate());
    owned->Invoke(5);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"a5"});
}

}  // namespace
