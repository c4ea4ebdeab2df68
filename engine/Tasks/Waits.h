#pragma once

#include <functional>

#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/DelayType.h"
#include "engine/Tasks/PlayerLoopTiming.h"
#include "engine/Tasks/Task.h"

// Waits resumed by the frame loop through TaskScheduler::Main(). Each returns a task that
// has already begun waiting; `co_await` it, keep it, pass it to WhenAll, or Forget it.
//
// Cancellation: a token already cancelled ends the wait at once (the task is Canceled and
// `co_await` throws OperationCanceledException without suspending); a token cancelled during
// the wait ends it inside Cancel, so the awaiting coroutine resumes before Cancel returns.
namespace Engine::Tasks {

// Resumes at the first run of `timing` in a later frame than the one the wait began in.
Task<> NextFrame(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});

// Resumes at the next run of `timing`, which may be in the same frame.
Task<> Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});

// Resumes at the first run of `timing` at which `seconds` have passed on the clock of
// `type` (see DelayType). Checked once per run of `timing`; the frame (fixed step, for
// FixedUpdate) in which the wait began does not count. A delay of 0 resumes at the next run
// of `timing`. A negative or non-finite delay throws ArgumentException (the task faults).
Task<> Delay(float seconds, DelayType type = DelayType::Scaled,
             PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});

// Tests the predicate at once (already true: finished without suspending), then once per
// run of `timing` until it holds. A predicate that throws faults the task.
Task<> WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                 CancellationToken token = {});

// WaitUntil of the negated predicate.
Task<> WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                 CancellationToken token = {});

inline Task<> CompletedTask() {
    return Task<>::CompletedTask();
}

template <typename T>
Task<T> FromResult(T value) {
    return Task<T>::FromResult(std::move(value));
}

// Awaits the task and gives true when it was cancelled instead of throwing; other
// failures still propagate.
Task<bool> SuppressCancellationThrow(Task<> task);

}  // namespace Engine::Tasks
