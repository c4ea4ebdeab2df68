/*
 * Records how a task ended and passes control to whoever waits on it. SetException only stores the
 * failure and derives the status; waking the waiters is the separate step of RunContinuations.
 * Abandon does both at once, but destroys waiting coroutines instead of resuming them.
 */
#include "engine/Tasks/TaskState.h"

#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/UnobservedExceptions.h"

namespace Engine::Tasks::Detail {

TaskStateBase::~TaskStateBase() {
    if (_status == TaskStatus::Faulted && !_observed) {
        UnobservedExceptions::Report(_error);
    }
}

void TaskStateBase::RethrowIfFailed() {
    _observed = true;
    if (_error) {
        std::rethrow_exception(_error);
    }
}

void TaskStateBase::SetException(std::exception_ptr error) noexcept {
    _error = std::move(error);
    // The type inside an exception_ptr can only be found by rethrowing it, and the catch clause
    // that matches selects the status.
    try {
        std::rethrow_exception(_error);
    } catch (const OperationCanceledException&) {
        _status = TaskStatus::Canceled;
    } catch (...) {
        _status = TaskStatus::Faulted;
    }
}

void TaskStateBase::AddContinuation(std::coroutine_handle<> continuation) {
    // Unlike AddCallback, this does not check for completion: a handle added after the list has
    // run is not resumed by that run.
    _continuations.push_back(Continuation{continuation, nullptr});
}

void TaskStateBase::AddCallback(Callback callback) {
    if (IsCompleted()) {
        callback(*this, false);
        return;
    }
    _continuations.push_back(Continuation{nullptr, std::move(callback)});
}

std::coroutine_handle<> TaskStateBase::RunContinuations() noexcept {
    // Taken into a local so that a continuation that adds another cannot disturb the loop.
    std::vector<Continuation> continuations = std::move(_continuations);
    _continuations.clear();
    for (std::size_t i = 0; i < continuations.size(); ++i) {
        Continuation& next = continuations[i];
        if (next.handle) {
            // With coroutines A, B and C, A and B are resumed here and C is returned, so the
            // caller can switch to it without nesting another resume.
            if (i + 1 == continuations.size()) {
                return next.handle;
            }
            next.handle.resume();
        } else {
            next.callback(*this, false);
        }
    }
    return std::noop_coroutine();
}

void TaskStateBase::Abandon() noexcept {
    _status = TaskStatus::Canceled;
    _observed = true;
    try {
        _error = std::make_exception_ptr(
            OperationCanceledException("The task was abandoned: the coroutine it waited on was destroyed."));
    } catch (...) {
        _error = std::current_exception();
    }
    std::vector<Continuation> continuations = std::move(_continuations);
    _continuations.clear();
    for (Continuation& next : continuations) {
        if (next.handle) {
            next.handle.destroy();
        } else {
            next.callback(*this, true);
        }
    }
}

}  // namespace Engine::Tasks::Detail
