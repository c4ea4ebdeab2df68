/*
 * Checks how events deliver to their listeners and how the handle returned by Subscribe ends a
 * subscription. An emission calls the listeners one after another in subscription order. Changes
 * made by a listener wait for the next emission, and an exception from a listener ends the current
 * one and reaches the caller of Emit.
 */
#include "game/Scripts/GlobalEvents/GameEvents.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/Scripts/Airplane/IAirplaneLogic.h"
#include "game/Scripts/GlobalEvents/ObjectDisposedException.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using namespace KalvoraGames::Zelvane;

TEST(GameEventsTest, EmitsToSubscribersInOrderWithTheValue) {
    GameEvents events;
    events.PlayInitiated().Emit();  // no listeners: nothing happens

    std::vector<std::string> calls;
    // The events only pass the handle on; a handle to a stand-in object is enough.
    auto owner = std::make_shared<int>(0);
    // This shared_ptr shares ownership of the int but carries an IAirplaneLogic pointer. No such
    // object exists behind it, so it may only be compared and never dereferenced.
    std::shared_ptr<IAirplaneLogic> plane(owner, reinterpret_cast<IAirplaneLogic*>(owner.get()));
    auto first = events.AirplaneCrashed().Subscribe([&](std::shared_ptr<IAirplaneLogic> logic) {
        calls.push_back(logic == plane ? "first" : "wrong plane");
    });
    auto second = events.AirplaneCrashed().Subscribe(
        [&](std::shared_ptr<IAirplaneLogic>) { calls.push_back("second"); });
    // A listener on another event, to show that the events do not share their listeners.
    auto other =
        events.PlayerFinished().Subscribe([&](std::shared_ptr<IAirplaneLogic>) { calls.push_back("other"); });
    events.AirplaneCrashed().Emit(plane);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST(GameEventsTest, DisposingOneOfTwoEqualSubscriptionsLeavesTheOther) {
    GlobalEventVoid event;
    int calls = 0;
    const auto handler = [&calls] { ++calls; };
    auto a = event.Subscribe(handler);
    // Equal callables are not merged: the first emission counts 2, and after one disposal the
    // second adds 1, which makes 3.
    auto b = event.Subscribe(handler);
    event.Emit();
    EXPECT_EQ(calls, 2);
    a->Dispose();
    EXPECT_TRUE(a->HasIdisposed());
    EXPECT_FALSE(b->HasIdisposed());
    event.Emit();
    EXPECT_EQ(calls, 3);
    // Disposing twice throws, so code that may get there twice has to ask HasIdisposed first.
    EXPECT_THROW(a->Dispose(), ObjectDisposedException);
}

TEST(GameEventsTest, ChangesMadeDuringAnEmissionTakeEffectFromTheNext) {
    GlobalEventVoid event;
    std::vector<std::string> calls;
    // Both handles are declared before subscribing because the listener refers to them by
    // reference; self is assigned before the first Emit can use it.
    std::shared_ptr<CustomDisposableAction> self;
    std::shared_ptr<CustomDisposableAction> late;
    self = event.Subscribe([&] {
        calls.push_back("self");
        if (!self->HasIdisposed()) {
            self->Dispose();
        }
        // Subscribes once, in the middle of the first emission. That emission still calls only
        // "self", and the next one calls only "late".
        if (!late) {
            late = event.Subscribe([&] { calls.push_back("late"); });
        }
    });
    event.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    calls.clear();
    event.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST(GameEventsTest, AFailingListenerStopsTheEmissionAndReachesTheEmitter) {
    GlobalEventVoid event;
    bool after = false;
    auto failing = event.Subscribe([] { throw std::runtime_error("listener failed"); });
    auto next = event.Subscribe([&after] { after = true; });
    EXPECT_THROW(event.Emit(), std::runtime_error);
    EXPECT_FALSE(after);
}

TEST(GameEventsTest, AHandleWithoutActionAssertsAndCountsAsDisposed) {
    Testing::ConsoleCapture console;
    // A null action is reported as an assertion in the log and does not throw; the handle simply
    // starts out disposed.
    CustomDisposableAction handle(nullptr);
    EXPECT_TRUE(console.Contains(": ASSERTED: "));
    EXPECT_TRUE(handle.HasIdisposed());

    // Held by pointer so that the event can be destroyed while its handle still exists.
    auto event = std::make_unique<GlobalEventVoid>();
    auto outliving = event->Subscribe([] {});
    event.reset();
    EXPECT_NO_THROW(outliving->Dispose()) << "a handle may outlive its event";
}

}  // namespace
