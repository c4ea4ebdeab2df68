#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/Tasks/PhaseWait.h"
#include "engine/Tasks/PlayerLoopTiming.h"

namespace Engine::Tasks {

// A wait that one coroutine awaits again and again, keeping one wait record: a loop that
// waits every few frames allocates nothing per wait (each Tasks::WaitUntil makes a task, its
// coroutine frame and a wait record). The condition is given once; each `co_await` tests it
// at once (already true: no suspension) and otherwise resumes at the first run of `timing`
// at which it holds, polled from the next run, as WaitUntil does. A condition that throws
// ends that wait with its exception, thrown at the `co_await`.
//
// No cancellation token: a world reset (TaskScheduler::Clear) destroys the waiting coroutine
// as it does for any wait. One waiter at a time; keep the object in the awaiting coroutine's
// frame. Destroying it while a coroutine waits on it drops the wait without resuming.
class ReusableWait {
public:
    ReusableWait(PlayerLoopTiming timing, std::function<bool()> isOver)
        : _wait(std::make_shared<Detail::PhaseWait>(timing, std::move(isOver))) {}
    ~ReusableWait() { Drop(); }
    ReusableWait(const ReusableWait&) = delete;
    ReusableWait& operator=(const ReusableWait&) = delete;

    // Trivially destructible, so nothing of it is left to free twice after the await.
    struct Awaiter {
        ReusableWait* owner;

        bool await_ready() const { return owner->_wait->isOver(); }
        void await_suspend(std::coroutine_handle<> handle) { owner->Arm(handle); }
        void await_resume() const { owner->TakeError(); }
    };

    Awaiter operator co_await() noexcept { return Awaiter{this}; }

private:
    void Arm(std::coroutine_handle<> handle);
    void TakeError() const;
    void Drop() noexcept;

    // Shared with the scheduler's list, which may still hold it after a reset destroyed the
    // waiting frame and this object with it.
    std::shared_ptr<Detail::PhaseWait> _wait;
};

}  // namespace Engine::Tasks
