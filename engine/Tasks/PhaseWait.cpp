/*
 * Ends a coroutine's wait in one of three ways: a poll finds the condition true or throwing, the
 * token cancels, or the wait is abandoned. The finished flag, set before the coroutine is resumed
 * or destroyed, keeps a later cancel or abandon from acting again.
 */
#include "engine/Tasks/PhaseWait.h"

#include <utility>

#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/TaskScheduler.h"

namespace Engine::Tasks::Detail {

bool PhaseWait::PollAndResume() {
    try {
        if (!isOver()) {
            return false;
        }
    } catch (...) {
        error = std::current_exception();
    }
    finished = true;
    // The handle is cleared before resuming because a ReusableWait may arm this same record again
    // inside resume().
    std::exchange(handle, nullptr).resume();
    return true;
}

void PhaseWait::CancelAndResume() {
    if (finished) {
        return;
    }
    finished = true;
    canceled = true;
    std::exchange(handle, nullptr).resume();
}

void PhaseWait::Abandon() noexcept {
    if (finished) {
        return;
    }
    finished = true;
    registration.Dispose();
    if (handle) {
        std::exchange(handle, nullptr).destroy();
    }
}

void PhaseWaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    _wait->handle = handle;
    if (_token.CanBeCanceled()) {
        // Weak, so the token's callback does not keep an ended wait alive.
        std::weak_ptr<PhaseWait> weak = _wait;
        _wait->registration = _token.Register([weak] {
            if (std::shared_ptr<PhaseWait> wait = weak.lock()) {
                wait->CancelAndResume();
            }
        });
    }
    TaskScheduler::Main().Schedule(_wait);
}

void PhaseWaitAwaiter::await_resume() {
    _wait->registration.Dispose();
    // Not finished here means await_ready skipped the suspension because the token was already
    // cancelled.
    if (_wait->canceled || (!_wait->finished && _token.IsCancellationRequested())) {
        throw OperationCanceledException(_token);
    }
    if (_wait->error) {
        std::rethrow_exception(_wait->error);
    }
}

}  // namespace Engine::Tasks::Detail
