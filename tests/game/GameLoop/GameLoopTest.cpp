/*
 * Checks a single GameLoop directly, without a service or an engine: handlers are put into ordered
 * slots, Update runs one pass over them, and the labels they leave show who ran. Much of it
 * concerns changes made from inside a running handler. Additions and removals are queued and
 * applied when the pass ends, even if it ends by an exception, whereas Dispose cuts the pass short
 * at once.
 */
#include "game/Scripts/GameLoop/GameLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Exception.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using KalvoraGames::Zelvane::GameLoop;
using KalvoraGames::Zelvane::GameLoopHandler;
using KalvoraGames::Zelvane::IGameLoopService;
using EOrderName = IGameLoopService::EOrderName;
using EMaxSubscribers = IGameLoopService::EMaxSubscribers;

// Slots in list order: A runs first, then B, C, D (D takes any number of subscribers).
constexpr EOrderName A = EOrderName::AirplaneRegisterCollisions;
constexpr EOrderName B = EOrderName::AnimatedTransformService;
constexpr EOrderName C = EOrderName::AirplanePhysicsService;
constexpr EOrderName D = EOrderName::MatchService;

class GameLoopTest : public ::testing::Test {
protected:
    // The label is recorded before the extra callback runs, so a handler that changes or disposes
    // the loop still shows up in the pass.
    std::shared_ptr<GameLoopHandler> Handler(EOrderName slot, const std::string& label,
                                             std::function<void()> also = {}) {
        return std::make_shared<GameLoopHandler>(slot, [this, label, also](float) {
            _calls.push_back(label);
            if (also) {
                also();
            }
        });
    }
    // Clears the labels first, so the result describes this one pass and nothing from earlier
    // ones.
    std::vector<std::string> Pass() {
        _calls.clear();
        _loop.Update(0.02f);
        return _calls;
    }

    Testing::ConsoleCapture _console;
    // The position in this list is the slot's order, counted from zero: A is 0, B is 1, C is 2 and
    // D is 3.
    GameLoop _loop{{{A, EMaxSubscribers::One},
                    {B, EMaxSubscribers::One},
                    {C, EMaxSubscribers::One},
                    {D, EMaxSubscribers::Infinity}}};
    std::vector<std::string> _calls;
};

using Calls = std::vector<std::string>;

TEST_F(GameLoopTest, RunsHandlersInSlotOrderNotSubscriptionOrder) {
    _loop.Add(Handler(D, "d1"));
    _loop.Add(Handler(C, "c"));
    _loop.Add(Handler(A, "a"));
    _loop.Add(Handler(D, "d2"));
    // A handler without an action is accepted and then skipped in the pass, so B leaves no label
    // and causes no failure.
    _loop.Add(std::make_shared<GameLoopHandler>(B, nullptr));
    // Within the shared slot D the subscription order decides, hence "d1" before "d2".
    EXPECT_EQ(Pass(), (Calls{"a", "c", "d1", "d2"}));

    float received = 0.0f;
    GameLoop timed({{A, EMaxSubscribers::One}});
    timed.Add(std::make_shared<GameLoopHandler>(A, [&received](float dt) { received = dt; }));
    timed.Update(0.125f);
    EXPECT_FLOAT_EQ(received, 0.125f);
}

TEST_F(GameLoopTest, AnOccupiedSlotRefusesASecondSubscriberUntilTheFirstLeaves) {
    auto first = Handler(B, "first");
    _loop.Add(first);
    EXPECT_FALSE(_loop.CanAdd(B));
    _loop.Add(Handler(B, "second"));
    EXPECT_TRUE(_console.Contains(Engine::LogType::Error,
                                  "GameLoop can't add more subscribers to 'AnimatedTransformService' order"));
    EXPECT_EQ(Pass(), (Calls{"first"}));

    // Outside a pass a removal takes effect at once, so the slot is free on the very next call.
    EXPECT_TRUE(_loop.TryRemove(first));
    EXPECT_FALSE(_loop.TryRemove(first)) << "a second removal finds nothing";
    EXPECT_TRUE(_loop.CanAdd(B));
    _loop.Add(Handler(B, "third"));
    EXPECT_EQ(Pass(), (Calls{"third"}));
}

TEST_F(GameLoopTest, AdditionsDuringAPassRunFromTheNextPassInTheirPlace) {
    _loop.Add(Handler(C, "c", [this] {
        // The check keeps the second pass from adding to A again, which would be refused with an
        // error.
        if (_loop.CanAdd(A)) {
            _loop.Add(Handler(A, "a"));
        }
    }));
    EXPECT_EQ(Pass(), (Calls{"c"}));
    // The first pass was already running when "a" was added, so it gives only "c". The second
    // gives "a" first, because A precedes C.
    EXPECT_EQ(Pass(), (Calls{"a", "c"}));
}

TEST_F(GameLoopTest, RemovalsDuringAPassTakeEffectAfterIt) {
    std::shared_ptr<GameLoopHandler> later = Handler(C, "c");
    bool removed = false;
    _loop.Add(Handler(A, "a", [&] {
        if (!removed) {
            // C has not run yet at this point, but the removal is only queued, so the current pass
            // still reaches it.
            removed = _loop.TryRemove(later);
        }
    }));
    _loop.Add(later);
    EXPECT_EQ(Pass(), (Calls{"a", "c"})) << "a handler removed earlier in the pass still runs in it";
    EXPECT_TRUE(removed);
    EXPECT_EQ(Pass(), (Calls{"a"}));
    EXPECT_TRUE(_loop.CanAdd(C));
}

TEST_F(GameLoopTest, RemovingInThePassAHandlerAddedInItFindsNothing) {
    std::shared_ptr<GameLoopHandler> added;
    // Starts as true so that the false expected below proves the callback really ran.
    bool removeResult = true;
    _loop.Add(Handler(A, "a", [&] {
        if (!added) {
            added = Handler(C, "c");
            _loop.Add(added);
            // The addition is still queued and not yet in the loop, so the removal finds nothing.
            // It does not cancel the addition either: "c" runs in the next pass.
            removeResult = _loop.TryRemove(added);
        }
    }));
    Pass();
    EXPECT_FALSE(removeResult);
    EXPECT_EQ(Pass(), (Calls{"a", "c"}));
}

TEST_F(GameLoopTest, RemovingTwiceInOnePassLogsTheZeroCount) {
    auto target = Handler(C, "c");
    std::vector<bool> results;
    _loop.Add(Handler(A, "a", [&] {
        // The results double as a once-only guard, so later passes would not try to remove again.
        if (results.empty()) {
            results.push_back(_loop.TryRemove(target));
            // The first removal already took C's subscriber out of the count, though the handler
            // itself leaves after the pass. The second therefore meets a count of zero, logs it
            // and returns false.
            results.push_back(_loop.TryRemove(target));
        }
    }));
    _loop.Add(target);
    Pass();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_TRUE(_console.Contains(Engine::LogType::Error, "Subscribed count is zero or negative!"));
    EXPECT_FALSE(_loop.TryRemove(nullptr));
}

TEST_F(GameLoopTest, AFailingHandlerPropagatesAndTheLoopAppliesItsQueuedChanges) {
    auto removedInPass = Handler(D, "d");
    _loop.Add(Handler(A, "a", [&] {
        // True only in the first pass. Once "b" has been applied B is full, so the two changes are
        // not repeated.
        if (_loop.CanAdd(B)) {
            _loop.Add(Handler(B, "b"));
            _loop.TryRemove(removedInPass);
        }
    }));
    bool fail = true;
    _loop.Add(std::make_shared<GameLoopHandler>(C, [&fail](float) {
        if (fail) {
            throw std::runtime_error("boom");
        }
    }));
    _loop.Add(removedInPass);

    // C throws after A has queued its changes and before D is reached. The loop still has to
    // return to Idle, or later passes could not run normally.
    EXPECT_THROW(_loop.Update(0.02f), std::runtime_error);
    EXPECT_EQ(_loop.State(), GameLoop::EState::Idle);

    fail = false;
    auto direct = Handler(A, "unused");
    // C's handler runs here as well but records no label, which is why only "a" and "b" appear.
    EXPECT_EQ(Pass(), (Calls{"a", "b"})) << "the addition and removal of the failed pass were applied";
    // The handlers in A, B and C remain; the one in D was removed by the failed pass.
    EXPECT_EQ(_loop.Count(), 3);
}

TEST_F(GameLoopTest, DisposeEmptiesTheLoopOnceEvenFromInsideAPass) {
    _loop.Add(Handler(A, "a", [this] { _loop.Dispose(); }));
    _loop.Add(Handler(C, "c"));
    // Unlike a queued removal, Dispose stops the pass immediately: C comes after A and is not
    // called.
    EXPECT_EQ(Pass(), (Calls{"a"}));
    EXPECT_EQ(_loop.State(), GameLoop::EState::Disposed);
    _loop.Dispose();
    // Updating a disposed loop is allowed and runs nothing.
    EXPECT_EQ(Pass(), Calls{});
    EXPECT_EQ(_loop.Count(), 0);
}

TEST_F(GameLoopTest, OrderListErrorsAreExceptions) {
    EXPECT_THROW(GameLoop({{A, EMaxSubscribers::One}, {A, EMaxSubscribers::One}}), Engine::ArgumentException);
    // GameplayState is not in this loop's list, which throws. A listed slot that is merely full
    // only logs an error.
    EXPECT_THROW(_loop.Add(Handler(EOrderName::GameplayState, "x")), Engine::ArgumentException);
    EXPECT_EQ(_loop.GetOrderData(C).Order, 2);
}

}  // namespace
