#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/CancellationTokenRegistration.h"
#include "engine/Tasks/PlayerLoopTiming.h"

namespace Engine::Tasks::Detail {

// One coroutine suspended until a condition holds at a run of a phase. Shared by the
// scheduler (which polls it) and the awaiter in the coroutine's frame.
class PhaseWait {
public:
    // `isOver` is polled once per run of `timing`; it may throw, which ends the wait with
    // that exception.
    PhaseWait(PlayerLoopTiming timing, std::function<bool()> isOver)
        : timing(timing), isOver(std::move(isOver)) {}

    // Polls; resumes the coroutine and returns true when the wait is over.
    bool PollAndResume();
    // Ends the wait with cancellation and resumes the coroutine now (from a token callback).
    void CancelAndResume();
    // Destroys the waiting coroutine without resuming it (world reset).
    void Abandon() noexcept;

    const PlayerLoopTiming timing;
    std::function<bool()> isOver;
    std::coroutine_handle<> handle;
    CancellationTokenRegistration registration;
    std::exception_ptr error;
    bool canceled = false;
    bool finished = false;
};

// co_await PhaseWaitAwaiter(...) suspends on TaskScheduler::Main() until the wait is over;
// throws OperationCanceledException at once when the token is already cancelled, or when
// it is cancelled during the wait (the coroutine resumes inside Cancel).
class PhaseWaitAwaiter {
public:
    PhaseWaitAwaiter(PlayerLoopTiming timing, std::function<bool()> isOver, CancellationToken token)
        : _wait(std::make_shared<PhaseWait>(timing, std::move(isOver))), _token(std::move(token)) {}

    bool await_ready() const noexcept { return _token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume();

private:
    std::shared_ptr<PhaseWait> _wait;
    CancellationToken _token;
};

}  // namespace Engine::Tasks::Detail
